#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace Engine {

// Carries its object along in fixed steps. It bumps into nothing. Fields: "velocity" and "gravity", an acceleration.
class Rigidbody final : public Behaviour {
public:
    Vector3 Velocity() const { return m_Velocity; }
    void SetVelocity(Vector3 velocity) { m_Velocity = velocity; }

    void FixedUpdate() override
    {
        m_Velocity += m_Gravity * Time::FixedDeltaTime;
        GetTransform()->SetPosition(GetTransform()->Position() + m_Velocity * Time::FixedDeltaTime);
    }

    void DescribeFields(FieldList& fields) override { fields("velocity", m_Velocity)("gravity", m_Gravity); }

private:
    Vector3 m_Velocity{0};
    Vector3 m_Gravity{0, -9.81f, 0};
};

} // namespace Engine
