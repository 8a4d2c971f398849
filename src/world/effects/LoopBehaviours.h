#pragma once

#include "engine/core/math/Math.h"
#include "engine/scene/Component.h"
#include "framework/schedule/ScheduleTask.h"

// Motions that go on for as long as their object lives.
namespace Framework {

// Blinks by switching its own object off and on.
class FlashBehaviour : public Engine::Behaviour {
public:
    void DescribeFields(Engine::FieldList& fields) override;
    void Start() override;
    void OnDestroy() override { m_AnimTimer.Kill(); }

private:
    float m_Duration = 0.2f; // seconds between switches
    ScopedTask m_AnimTimer;
};

// Bobs between where it started and `MoveY` above.
class PositionBehaviour : public Engine::Behaviour {
public:
    void DescribeFields(Engine::FieldList& fields) override;
    void Start() override;
    void Update() override;

    float Speed = 4; // radians a second
    float MoveY = 20;

private:
    Vector3 m_StartPos{0};
};

class RotationBehaviour : public Engine::Behaviour {
public:
    void SetSpeed(Vector3 degreesPerSecond) { m_Speed = degreesPerSecond; }

    void DescribeFields(Engine::FieldList& fields) override;
    void Update() override;

private:
    Vector3 m_Speed{0, 1, 0};
};

} // namespace Framework
