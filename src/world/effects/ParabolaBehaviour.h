#pragma once

#include "engine/core/math/Math.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Framework {

// Throws its object in an arc that ends at the height of the ground.
class ParabolaBehaviour : public Engine::Behaviour {
public:
    using Arrived = std::function<void(ParabolaBehaviour&)>;

    // `angle` is degrees from the right; `gravity` is negative.
    void StartMove(float angle, float power, float gravity, float ground, Arrived onArrived);

    void DescribeFields(Engine::FieldList& fields) override;
    void Start() override;
    void FixedUpdate() override;

    float Power = 10;
    float Angle = 45;
    float Gravity = -10;
    bool IsMoving = false;
    bool IsFaceTrace = false; // turns the object along its path

private:
    void Aim();

    Vector3 m_MoveSpeed{0};
    float m_Elapsed = 0;
    float m_GroundY = 0;
    Arrived m_OnArrived;
};

} // namespace Framework
