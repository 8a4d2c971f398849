/*
 * Declares a single timed flight that a call starts, `Update` carries on and a speed of 0 marks as
 * over.
 */
#pragma once

#include "engine/core/math/Math.h"
#include "engine/scene/Component.h"

// Moves its object once along a straight line.
class MoveGold2D : public Engine::Behaviour {
public:
    void StartMove(Vector3 startPos, Vector3 endPos, float moveSpeed);
    bool IsPlaying() const { return m_MoveSpeed > 0; }

    void Update() override;
    void OnDestroy() override { m_MoveSpeed = 0; }

private:
    Vector3 m_StartPos{0};
    Vector3 m_EndPos{0};
    // Doubles as the flag behind `IsPlaying`.
    float m_MoveSpeed = 0;
    float m_Length = 0; // seconds
    double m_StartTime = 0;
};
