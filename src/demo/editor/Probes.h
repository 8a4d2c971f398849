#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/meshes/Light.h"
#include "engine/render/renderers/LineRenderer.h"

// Tells where the pointer is on the object "ToyBox", as its child "DisplayCamera" sees it.
class TouchPoint : public Engine::Behaviour {
public:
    const std::string& Text() const { return text; }

    void Start() override;
    void Update() override;
    void OnGui() override;

private:
    Engine::Ref<Engine::Camera> displayCamera;
    Engine::Ref<Engine::Camera> topCamrera;
    std::string text;
};

// Throws the body beside it, and logs its velocity.
class ToyForce : public Engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    void DescribeFields(Engine::FieldList& fields) override { fields("linerSpeed", linerSpeed); }

private:
    Vector3 linerSpeed{0};
    Engine::Ref<Engine::Rigidbody> m_Body;
};

// A sight that stays on a target, with a line to it from an element of the canvas. Hidden without a target.
class EyePoint : public Engine::Behaviour {
public:
    // Throws when the scene has none.
    static EyePoint& Instance();

    void SetTarget(Engine::Transform* target);
    void SetStart(Engine::Transform* start) { m_Start = start; }
    void SetPos(Vector3 pos) { GetTransform()->SetPosition(pos); }

    void Awake() override;
    void Update() override;
    void DescribeFields(Engine::FieldList& fields) override { fields("m_MaxDistanceDelta", m_MaxDistanceDelta); }

private:
    float m_MaxDistanceDelta = 1; // units a frame
    Engine::Ref<Engine::Transform> m_Target;
    Engine::Ref<Engine::Transform> m_Start;
    Engine::Ref<Engine::LineRenderer> m_Line;
};

// Fades the light beside it from one colour to another and back, with a rest at each.
class DynamicLightEffect : public Engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    void DescribeFields(Engine::FieldList& fields) override;

private:
    void Swap();

    Engine::Color m_StartColor;
    Engine::Color m_EndColor;
    float m_Speed = 0.5f; // fades a second
    float m_Delay = 2;
    bool m_Up = true;
    Engine::Color m_Color1;
    Engine::Color m_Color2;
    float m_Time = 0;
    Engine::Ref<Engine::Light> m_Light;
};

// For an element of the canvas: logs an error in every frame in which it covers the lantern fish.
class BulletCollider : public Engine::Behaviour {
public:
    void Update() override;
    void DescribeFields(Engine::FieldList& fields) override
    {
        fields("GuiCamera", GuiCamera)("MainCamera", MainCamera);
    }

private:
    Engine::Ref<Engine::Camera> GuiCamera;
    Engine::Ref<Engine::Camera> MainCamera;
};
