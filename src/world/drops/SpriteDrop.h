#pragma once

#include "engine/scene/SceneObject.h"

namespace Framework {
class ParabolaBehaviour;
}

namespace Client {

class Role;

// One piece of a drop: it hops twice, rests, and flies to a point of the canvas or else to a role.
class SpriteDrop : public Engine::Behaviour {
public:
    static constexpr float InitDropPower = 28;
    static constexpr float InitDropGravity = -100;
    static constexpr float InitDropGround = -2.2f;

    using EndCallback = std::function<void(Engine::SceneObject&)>;

    // `flySpeed` is world units a frame.
    void StartDrop(float stopTime, std::weak_ptr<Role> role, float flySpeed, EndCallback onEnd,
                   Engine::Transform* target);

    Vector3 Pos() const { return GetTransform()->Position(); }
    void SetPos(Vector3 pos) { GetTransform()->SetPosition(pos); }

    void Awake() override;

private:
    void Hop(float towardAngle, float strongestGravity, std::function<void()> onLanded);
    Engine::Routine RestAndFly();
    void StepToward(Vector3 goal);
    // False once it has arrived, or has nowhere to go.
    bool StepTowardRole();

    Engine::Ref<Framework::ParabolaBehaviour> m_Parabola;
    float m_Angle = 0;
    float m_StopTime = 0;
    float m_FlySpeed = 0;
    std::weak_ptr<Role> m_Role;
    Engine::Ref<Engine::Transform> m_Target;
    EndCallback m_OnEndAction;
};

} // namespace Client
