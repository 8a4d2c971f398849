/*
 * Waits, calls and counts down in one routine per task, while the subclasses supply the callback
 * with or without user data. Kill only sets a flag, which the routine reads after each wait and
 * each call.
 */
#include "framework/schedule/ScheduleTask.h"

namespace Framework {

ScheduleTask::ScheduleTask(float delayTime, int loopCount, ScheduleMode mode)
    : m_DelayTime(delayTime), m_LoopCount(loopCount), m_Mode(mode)
{}

void ScheduleTask::Complete()
{
    if (m_Killed)
        return;
    Call();
    // The routine may still be waiting; it sees the flag when that wait ends, and drops the
    // callback then.
    Kill();
}

Engine::Routine ScheduleTask::OnStartTask(std::shared_ptr<ScheduleTask> task)
{
    // The routine may also end by an exception or with its component.
    struct Finisher {
        ScheduleTask& task;

        ~Finisher()
        {
            task.Kill();
            task.DropAction();
        }
    } const finisher{*task};

    for (bool isRepeat = false;; isRepeat = true) {
        if (task->m_Mode == ScheduleMode::WaitTime && task->m_DelayTime > 0) {
            co_await Engine::Seconds(task->m_DelayTime);
        } else if (task->m_DelayTime > 0) {
            // A fraction rounds up: a delay of 2.5 waits for frames 0, 1 and 2, which makes three.
            for (int frames = 0; static_cast<float>(frames) < task->m_DelayTime; ++frames)
                co_await Engine::NextFrame();
        } else if (task->m_Mode == ScheduleMode::WaitTime || isRepeat) {
            // Repeats without any wait would never give the frame back.
            co_await Engine::NextFrame();
        }

        if (task->m_Killed)
            co_return;
        task->Call();
        // With a loop count of 2 the checks see 2, 1 and 0, so the third call is the last.
        if (task->m_Killed || task->m_LoopCount-- <= 0)
            co_return;
    }
}

ScheduleTask0::ScheduleTask0(std::function<void()> action, float delayTime, int loopCount, ScheduleMode mode)
    : ScheduleTask(delayTime, loopCount, mode), m_Action(std::move(action))
{}

void ScheduleTask0::Call()
{
    if (m_Action)
        m_Action();
}

void ScheduleTask0::DropAction()
{
    m_Action = nullptr;
}

ScheduleTask1::ScheduleTask1(Action action, std::any userData, float delayTime, int loopCount, ScheduleMode mode)
    : ScheduleTask(delayTime, loopCount, mode), m_Action(std::move(action)), m_UserData(std::move(userData))
{}

void ScheduleTask1::Call()
{
    if (m_Action)
        m_Action(m_UserData);
}

void ScheduleTask1::DropAction()
{
    m_Action = nullptr;
    m_UserData.reset();
}

} // namespace Framework
