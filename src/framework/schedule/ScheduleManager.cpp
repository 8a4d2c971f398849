/*
 * Wraps a callback in a task and runs that task's routine on the manager itself, so it does not
 * depend on a component of the caller. Both Schedule overloads build their task here and pass it
 * to StartSchedule, which returns it for a later UnSchedule.
 */
#include "framework/schedule/ScheduleManager.h"

#include "engine/Runtime.h"

namespace Framework {

namespace {

int Repeats(int loopCount)
{
    // The task's countdown ends at 0 or below, so a raw -1 would stop after the first call.
    return loopCount < 0 ? Engine::MaxInt : loopCount;
}

std::shared_ptr<ScheduleTask> NewTask0(std::function<void()> action, float delayTime, int loopCount, ScheduleMode mode)
{
    return std::make_shared<ScheduleTask0>(std::move(action), delayTime, Repeats(loopCount), mode);
}

std::shared_ptr<ScheduleTask> NewTask1(ScheduleTask1::Action action, std::any userData, float delayTime, int loopCount,
                                       ScheduleMode mode)
{
    return std::make_shared<ScheduleTask1>(std::move(action), std::move(userData), delayTime, Repeats(loopCount), mode);
}

} // namespace

std::shared_ptr<ScheduleTask> ScheduleManager::Schedule(std::function<void()> action, float delayTime, int loopCount,
                                                        ScheduleMode mode)
{
    return StartSchedule(NewTask0(std::move(action), delayTime, loopCount, mode));
}

std::shared_ptr<ScheduleTask> ScheduleManager::Schedule(ScheduleTask1::Action action, std::any userData,
                                                        float delayTime, int loopCount, ScheduleMode mode)
{
    return StartSchedule(NewTask1(std::move(action), std::move(userData), delayTime, loopCount, mode));
}

void ScheduleManager::UnSchedule(const std::shared_ptr<ScheduleTask>& task)
{
    if (task)
        task->Kill();
}

std::shared_ptr<ScheduleTask> ScheduleManager::StartSchedule(std::shared_ptr<ScheduleTask> task)
{
    // During shutdown the manager's instance is not touched. The caller still gets a task, never
    // null, but one that is already killed and makes no call.
    if (Engine::Application::IsShuttingDown())
        task->Kill();
    else
        Instance().StartRoutine(ScheduleTask::OnStartTask(task));
    return task;
}

} // namespace Framework
