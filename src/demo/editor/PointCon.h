#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

// Something to drag a control point by. The grabbed spot stays under the pointer, at its distance from the camera.
class PointHandle : public Engine::Behaviour, public Engine::IColliderPressHandler {
public:
    void OnMouseDown(const Engine::RaycastHit& hit) override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

protected:
    virtual Engine::Transform& MovedPoint() const = 0;
    // 1 for each of the point's own axes that it may move along, 0 for the others.
    virtual Vector3 FreeAxes() const = 0;

private:
    Vector3 m_GrabOffset{0};
    float m_GrabDepth = 0;
};

// A control point of the path editor. Its child "Axes" shows while it is selected.
class PointCon : public PointHandle {
public:
    static constexpr std::string_view Tag = "BezierPoint";

    void ShowAxes();
    void CloseAxes();
    void DraftAxes(Engine::Collider* /*collider*/) {}

    void Start() override;

private:
    Engine::Transform& MovedPoint() const override { return *GetTransform(); }
    Vector3 FreeAxes() const override { return Vector3(1); }

    Engine::Ref<Engine::Transform> axes;
};

// The handle "x", "y" or "z" inside a point's "Axes".
class PointAxesCon : public PointHandle {
public:
    static constexpr std::string_view Tag = "BezierPointAxes";

private:
    Engine::Transform& MovedPoint() const override { return *GetTransform()->Parent()->Parent(); }
    Vector3 FreeAxes() const override;
};
