/*
 * Moves a point from start to end over a duration and reports positions through callbacks. It is
 * driven either by repeated `RunUpdate` calls or by the coroutine; both advance through `Step` and
 * finish in `Complete`.
 */
#include "battle/MoveTask.h"

#include "engine/core/Time.h"

namespace Client {

MoveTask::MoveTask(Vector3 startPos, Vector3 endPos, float duration, Callback onComplete, Callback onStep)
    : m_StartPos(startPos),
      m_EndPos(endPos),
      m_Duration(duration),
      m_onComplete(std::move(onComplete)),
      m_onStep(std::move(onStep))
{}

void MoveTask::SetSpeed(float speed)
{
    if (speed <= 0)
        return;
    // If `Distance()` is 10, speed 4 gives 2.5 seconds, counted from the start again.
    m_Duration = Distance() / speed;
    m_GrowTime = 0;
}

void MoveTask::RunUpdate()
{
    if (m_IsKilled)
        return;
    // A zero duration goes straight to `Complete`, so `Step` never divides by it.
    if (m_GrowTime < m_Duration)
        Step();
    else
        Complete();
}

Engine::Routine MoveTask::RunStartMove()
{
    return Run(shared_from_this());
}

// The pointer is taken by value so that the suspended coroutine keeps the task alive.
Engine::Routine MoveTask::Run(std::shared_ptr<MoveTask> task)
{
    while (task->m_GrowTime < task->m_Duration && !task->m_IsKilled) {
        task->Step();
        co_await Engine::NextFrame{};
    }
    task->Complete();
}

void MoveTask::Step()
{
    m_GrowTime += Engine::Time::DeltaTime();
    if (m_onStep)
        m_onStep(*this, Engine::Lerp(m_StartPos, m_EndPos, m_GrowTime / m_Duration));
}

void MoveTask::Complete()
{
    if (m_IsKilled)
        return;
    if (m_onComplete)
        m_onComplete(*this, m_EndPos);
    m_IsKilled = true;
}

} // namespace Client
