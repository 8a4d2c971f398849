#pragma once

#include "engine/scene/SceneObject.h"

class PointCon;

// The path editor's camera: it selects what is clicked, orbits the object tagged "ToyCenter" and zooms.
class CameraCon : public Engine::Behaviour {
public:
    void SelectedPoint(PointCon& point);

    void Start() override;
    // Late, so that a coordinate that a click finishes typing still goes to the point that was selected.
    void LateUpdate() override;
    void DescribeFields(Engine::FieldList& fields) override;

    float DistanceToCenter = 0;
    float ScrollSpeed = 5;
    float RotateSpeed = 2;
    float MaxDistanceToCenter = 300;
    float MinDistanceToCenter = 0.1f;
    bool isRotateCamera = false;
    bool isDraftPoint = false;

private:
    void OnPress();
    void Zoom();
    void Orbit();

    Engine::Ref<Engine::Transform> ToyCenter;
    Vector3 offsetPos{0}; // from the centre
};
