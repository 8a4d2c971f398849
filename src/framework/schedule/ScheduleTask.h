#pragma once

#include "engine/core/Routine.h"

#include <any>
#include <functional>
#include <memory>
#include <utility>

namespace Framework {

enum class ScheduleMode {
    WaitTime,  // seconds of game time; one frame for 0 or less
    WaitFrame, // whole frames; none for 0 or less
};

// A delayed, perhaps repeated call. Dropping the pointer does not stop it; see ScopedTask.
class ScheduleTask {
public:
    ScheduleTask(float delayTime, int loopCount, ScheduleMode mode);
    virtual ~ScheduleTask() = default;

    // No further call is made. A task is also killed after its last call.
    void Kill() { m_Killed = true; }
    bool IsKilled() const { return m_Killed; }
    // Calls at once, for the last time.
    void Complete();

    static Engine::Routine OnStartTask(std::shared_ptr<ScheduleTask> task);

protected:
    virtual void Call() = 0;
    // Lets go of whatever the callback holds, which may be the task's own owner.
    virtual void DropAction() = 0;

private:
    bool m_Killed = false;
    float m_DelayTime;
    int m_LoopCount; // repeats still to come after the next call
    ScheduleMode m_Mode;
};

class ScheduleTask0 final : public ScheduleTask {
public:
    ScheduleTask0(std::function<void()> action, float delayTime, int loopCount, ScheduleMode mode);

private:
    void Call() override;
    void DropAction() override;

    std::function<void()> m_Action;
};

class ScheduleTask1 final : public ScheduleTask {
public:
    using Action = std::function<void(const std::any&)>;

    ScheduleTask1(Action action, std::any userData, float delayTime, int loopCount, ScheduleMode mode);

private:
    void Call() override;
    void DropAction() override;

    Action m_Action;
    std::any m_UserData;
};

// Kills its task when it is destroyed or given another, so the callback may capture the holder's owner:
//
//     m_StopTimer = ScheduleManager::Schedule([this] { Resume(); }, seconds);
class ScopedTask {
public:
    ScopedTask() = default;
    ScopedTask(std::shared_ptr<ScheduleTask> task) : m_Task(std::move(task)) {}
    ScopedTask(ScopedTask&&) noexcept = default;
    ~ScopedTask() { Kill(); }

    ScopedTask& operator=(ScopedTask&& other) noexcept
    {
        if (this != &other) {
            Kill();
            m_Task = std::move(other.m_Task);
        }
        return *this;
    }

    // Whether a call is still to come, or the last one is under way.
    bool IsPending() const { return m_Task && !m_Task->IsKilled(); }

    void Kill()
    {
        if (const auto task = std::exchange(m_Task, nullptr))
            task->Kill();
    }

    void Complete()
    {
        if (const auto task = std::exchange(m_Task, nullptr))
            task->Complete();
    }

private:
    std::shared_ptr<ScheduleTask> m_Task;
};

} // namespace Framework
