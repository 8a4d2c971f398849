/*
 * Runs a group of routines on one component and tracks which have ended. StartSubTask lists a task
 * and either starts it or holds it for a Resume. RunSubTask wraps the routine and reports its end
 * to OnTaskEnd, which moves the task to the ended list and calls the completion callback. Copies
 * of a join share one State, and the running wrappers hold such copies, which keeps the lists
 * alive.
 */
#include "framework/schedule/RoutineJoin.h"

namespace Framework {

struct RoutineJoin::State {
    Engine::Ref<Engine::Behaviour> owningComponent;
    OnTaskCompletedEvent onTaskCompleted;
    std::vector<std::shared_ptr<CSubTask>> subTasks;
    std::vector<std::shared_ptr<CSubTask>> endTasks;
};

RoutineJoin::CSubTask::CSubTask(ETaskTrigger trigger, Engine::Routine routine, std::any userData)
    : UserData(std::move(userData)),
      m_Routine(std::move(routine)),
      m_State(trigger == ETaskTrigger::Suspend   ? TASK_STATE::Suspend
              : trigger == ETaskTrigger::Another ? TASK_STATE::Wait
                                                 : TASK_STATE::Run)
{}

RoutineJoin::RoutineJoin(Engine::Behaviour* owningComponent, OnTaskCompletedEvent onTaskCompleted)
    : m_State(std::make_shared<State>(State{owningComponent, std::move(onTaskCompleted), {}, {}}))
{}

int RoutineJoin::Count() const
{
    return static_cast<int>(m_State->subTasks.size());
}

const std::vector<std::shared_ptr<RoutineJoin::CSubTask>>& RoutineJoin::EndTasks() const
{
    return m_State->endTasks;
}

std::shared_ptr<RoutineJoin::CSubTask> RoutineJoin::StartSubTask(Engine::Routine routine, ETaskTrigger trigger,
                                                                 std::any userData)
{
    auto task = std::make_shared<CSubTask>(trigger, std::move(routine), std::move(userData));
    // Listed before it starts, because a routine may end in its first step. Added afterwards, it
    // would miss its removal in OnTaskEnd and Count would never reach 0.
    m_State->subTasks.push_back(task);
    if (task->CheckState(TASK_STATE::Run))
        task->m_Running = m_State->owningComponent->StartRoutine(RunSubTask(*this, task));
    return task;
}

void RoutineJoin::Resume()
{
    // A routine that ends in its first step leaves the list during the loop.
    for (const auto& task : std::vector(m_State->subTasks))
        if (task->CheckState(TASK_STATE::Suspend))
            Resume(task);
}

void RoutineJoin::Resume(const std::shared_ptr<CSubTask>& task)
{
    // An ended task still has the state Run, so it is not started again with a routine that was
    // already moved out.
    if (!task || task->CheckState(TASK_STATE::Run))
        return;
    task->SetState(TASK_STATE::Run);
    task->m_Running = m_State->owningComponent->StartRoutine(RunSubTask(*this, task));
}

Engine::RoutineHandle RoutineJoin::WaitForAll(std::function<void()> callback)
{
    return m_State->owningComponent->StartRoutine(AwaitAll(*this, std::move(callback)));
}

void RoutineJoin::StopAllTasks()
{
    // Stopped tasks do not reach OnTaskEnd: they are not added to the ended tasks and no
    // completion callback runs. As Count is now 0, a pending WaitForAll finishes at its next
    // check.
    for (const auto& task : std::exchange(m_State->subTasks, {}))
        task->m_Running.Stop();
}

void RoutineJoin::ClearEndTasks()
{
    m_State->endTasks.clear();
}

Engine::Routine RoutineJoin::RunSubTask(RoutineJoin join, std::shared_ptr<CSubTask> task)
{
    co_await std::move(task->m_Routine);
    join.OnTaskEnd(task);
}

Engine::Routine RoutineJoin::AwaitAll(RoutineJoin join, std::function<void()> callback)
{
    // Looks again each frame, so tasks added during the wait are awaited too, and a held task
    // keeps it waiting until it is resumed and ends, or all are stopped.
    while (join.Count() > 0)
        co_await Engine::NextFrame();
    if (callback)
        callback();
}

void RoutineJoin::OnTaskEnd(const std::shared_ptr<CSubTask>& task)
{
    // The lists are updated before the callback, which for the last task therefore sees a Count of
    // 0.
    std::erase(m_State->subTasks, task);
    m_State->endTasks.push_back(task);
    if (m_State->onTaskCompleted)
        m_State->onTaskCompleted(*this, *task);
}

} // namespace Framework
