#pragma once

#include "framework/Manager.h"
#include "framework/schedule/ScheduleTask.h"

namespace Framework {

// Every delay and repeat of the game. Other routines that must outlive their caller run on it too.
class ScheduleManager : public Manager<ScheduleManager> {
public:
    static constexpr int Forever = -1;

    // `loopCount` + 1 calls, each after the full delay; a negative count repeats without end.
    static std::shared_ptr<ScheduleTask> Schedule(std::function<void()> action, float delayTime, int loopCount = 0,
                                                  ScheduleMode mode = ScheduleMode::WaitTime);
    static std::shared_ptr<ScheduleTask> Schedule(ScheduleTask1::Action action, std::any userData, float delayTime,
                                                  int loopCount, ScheduleMode mode);
    static void UnSchedule(const std::shared_ptr<ScheduleTask>& task);

private:
    static std::shared_ptr<ScheduleTask> StartSchedule(std::shared_ptr<ScheduleTask> task);
};

} // namespace Framework
