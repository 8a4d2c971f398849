#pragma once

#include <functional>
#include <memory>

namespace Framework {
class ScheduleTask;
}

namespace Client {

// One pending call on the scheduler. It is cancelled with the timer, so the call may use the timer's owner.
class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { Cancel(); }

    // Replaces the pending call. Game time; at least one frame.
    void Start(float seconds, std::function<void()> action);
    void Cancel();
    // Makes the pending call now. A call that it starts in turn stays pending.
    void Complete();
    bool IsPending() const;

private:
    std::shared_ptr<Framework::ScheduleTask> m_Task;
};

} // namespace Client
