#pragma once

#include "engine/core/Routine.h"
#include "engine/core/math/Math.h"

#include <functional>
#include <memory>

namespace Client {

// A straight way at an even pace. It moves nothing itself: it reports the points to its owner.
class MoveTask : public std::enable_shared_from_this<MoveTask> {
public:
    using Callback = std::function<void(MoveTask&, Vector3)>;

    MoveTask(Vector3 startPos, Vector3 endPos, float duration, Callback onComplete, Callback onStep);

    Vector3 StartPos() const { return m_StartPos; }
    void SetStartPos(Vector3 pos) { m_StartPos = pos; }
    Vector3 EndPos() const { return m_EndPos; }
    void SetEndPos(Vector3 pos) { m_EndPos = pos; }
    float Duration() const { return m_Duration; }
    // The seconds that have passed.
    float GrowTime() const { return m_GrowTime; }
    float Distance() const { return glm::distance(m_StartPos, m_EndPos); }
    // Starts the way again at that speed; a speed of 0 or less is ignored.
    void SetSpeed(float speed);

    // For an owner that ticks it every frame.
    void RunUpdate();
    // For an owner that starts it as a routine, which keeps the task alive: it must be held by a `shared_ptr`.
    Engine::Routine RunStartMove();
    void Step();
    void Complete();
    void Kill() { m_IsKilled = true; }
    bool IsKilled() const { return m_IsKilled; }

private:
    static Engine::Routine Run(std::shared_ptr<MoveTask> task);

    Vector3 m_StartPos;
    Vector3 m_EndPos;
    float m_Duration;
    Callback m_onComplete;
    Callback m_onStep;
    float m_GrowTime = 0;
    bool m_IsKilled = false;
};

} // namespace Client
