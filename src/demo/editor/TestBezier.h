#pragma once

#include "world/paths/MoveFish.h"

// A button that sends a mover along a chain of curves, sampled only at their ends.
class TestBezier : public Engine::Behaviour {
public:
    void OnGui() override;
    void LateUpdate() override;
    void DescribeFields(Engine::FieldList& fields) override;

    std::vector<Engine::Ref<Engine::Transform>> controlPoints;

private:
    Engine::Ref<MoveFish> m_MoveFish;
    float m_MoveSpeed = 20;
};
