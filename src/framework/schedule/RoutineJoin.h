#pragma once

#include "engine/scene/Component.h"

#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace Framework {

enum class ETaskTrigger {
    Excute,  // starts at once
    Suspend, // held until `Resume()`
    Another, // held until `Resume(task)`
};

// A group of routines on one component that are started or held, and awaited together. The routines run on when
// the join itself is gone.
class RoutineJoin {
public:
    enum class TASK_STATE { Suspend, Wait, Run };

    class CSubTask {
    public:
        CSubTask(ETaskTrigger trigger, Engine::Routine routine, std::any userData);

        void SetState(TASK_STATE state) { m_State = state; }
        bool CheckState(TASK_STATE state) const { return m_State == state; }

        std::any UserData;

    private:
        friend class RoutineJoin;

        Engine::Routine m_Routine;
        Engine::RoutineHandle m_Running;
        TASK_STATE m_State;
    };

    using OnTaskCompletedEvent = std::function<void(RoutineJoin& join, CSubTask& task)>;

    explicit RoutineJoin(Engine::Behaviour* owningComponent, OnTaskCompletedEvent onTaskCompleted = {});

    // The sub-tasks that have not ended, held ones included.
    int Count() const;
    const std::vector<std::shared_ptr<CSubTask>>& EndTasks() const;

    std::shared_ptr<CSubTask> StartSubTask(Engine::Routine routine, ETaskTrigger trigger = ETaskTrigger::Excute,
                                           std::any userData = {});
    void Resume();
    void Resume(const std::shared_ptr<CSubTask>& task);
    // Calls back as soon as `Count` is 0, which may be inside this call.
    Engine::RoutineHandle WaitForAll(std::function<void()> callback = {});
    void StopAllTasks();
    void ClearEndTasks();

private:
    struct State;

    static Engine::Routine RunSubTask(RoutineJoin join, std::shared_ptr<CSubTask> task);
    static Engine::Routine AwaitAll(RoutineJoin join, std::function<void()> callback);
    void OnTaskEnd(const std::shared_ptr<CSubTask>& task);

    // Copies of a join are the same join.
    std::shared_ptr<State> m_State;
};

} // namespace Framework
