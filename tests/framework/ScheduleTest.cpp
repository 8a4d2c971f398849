/*
 * Checks scheduled calls, joined routines and timers by stepping the engine and comparing frame
 * numbers, call orders and counts. The engine runs 30 frames to the second here, which turns
 * delays in seconds into exact frames. Many callbacks write to local variables by reference, so
 * the tasks have to be finished, or held by a ScopedTask, before the test returns.
 */
#include "engine/core/Time.h"
#include "framework/schedule/RoutineJoin.h"
#include "framework/schedule/ScheduleManager.h"
#include "framework/schedule/TimerManager.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Framework;
using enum ScheduleMode;
using testing::ElementsAre;

namespace {

using Schedule = EngineTest;

TEST_F(Schedule, CallsInTheRightFrames)
{
    // The loops are repeats after the first call, so a delay of 1 second with 2 loops gives frames
    // 30, 60 and 90. Without a delay, WaitTime still waits for the next frame while WaitFrame
    // calls at once. A delay of 2.5 frames is over at frame 3, and the next wait starts from there
    // and ends at 6.
    const struct {
        float delay;
        int loops;
        ScheduleMode mode;
        std::vector<int> frames;
    } cases[] = {
        {2, 0, WaitTime, {60}}, {1, 2, WaitTime, {30, 60, 90}}, {0, 0, WaitTime, {1}},
        {0, 0, WaitFrame, {0}}, {2.5f, 1, WaitFrame, {3, 6}},   {0, 2, WaitFrame, {0, 1, 2}},
    };
    for (const auto& [delay, loops, mode, expected] : cases) {
        std::vector<int> frames;
        const auto start = Engine::Time::FrameCount();
        const auto task = ScheduleManager::Schedule(
            [&] { frames.push_back(static_cast<int>(Engine::Time::FrameCount() - start)); }, delay, loops, mode);
        RunFor(5);
        EXPECT_EQ(frames, expected) << delay << " x " << loops;
        EXPECT_TRUE(task->IsKilled());
    }
}

TEST_F(Schedule, AnEndlessRepeatWithoutAWaitGivesTheFrameBack)
{
    int calls = 0;
    const ScopedTask task = ScheduleManager::Schedule([&] { ++calls; }, 0, ScheduleManager::Forever, WaitFrame);
    Step(10);
    // One call is made on scheduling and one in each of the ten frames.
    EXPECT_EQ(calls, 11);
}

TEST_F(Schedule, KilledCompletedAndReplacedTasksMakeNoFurtherCall)
{
    std::string calls;
    const auto schedule = [&](char name) {
        return ScheduleManager::Schedule([&calls, name] { calls += name; }, 1, ScheduleManager::Forever);
    };
    const auto killed = schedule('k');
    const auto completed = schedule('c');
    ScopedTask held = schedule('r');
    held = schedule('h');
    std::shared_ptr<ScheduleTask> suicidal;
    // The task variable is captured by reference and is filled by the time of the first call, a
    // second later.
    suicidal = ScheduleManager::Schedule([&] { calls += 's', suicidal->Kill(); }, 1, ScheduleManager::Forever);

    killed->Kill();
    killed->Complete();
    completed->Complete();
    completed->Complete();
    RunFor(2);
    held = {};
    RunFor(2);
    // Complete makes the one c at once, and completing a killed or completed task adds nothing.
    // Assigning to the ScopedTask kills r. After one second h and s are called, s ends itself, and
    // h is called once more before it is released.
    EXPECT_EQ(calls, "chsh");
}

TEST_F(Schedule, ATaskThatHasEndedLetsGoOfWhatItCaptured)
{
    // The callback holds the owner, the owner holds the task and the task holds the callback, so
    // the ring opens only if an ended task drops its callback. The exception ends the task at its
    // first call, which is why one error is logged in spite of the five repeats.
    auto owner = std::make_shared<std::shared_ptr<ScheduleTask>>();
    const std::weak_ptr watcher = owner;
    *owner = ScheduleManager::Schedule([owner] { throw std::runtime_error("broken"); }, 0, 5);
    owner = nullptr;
    Step(5);
    EXPECT_EQ(TakeErrors("broken"), 1);
    EXPECT_TRUE(watcher.expired());
}

// With zero frames the routine ends as soon as it is first run.
Engine::Routine WaitFrames(int frames)
{
    while (frames-- > 0)
        co_await Engine::NextFrame();
}

TEST_F(Schedule, AJoinWaitsForHeldRoutinesToo)
{
    std::vector<int> ended;
    RoutineJoin join(&ScheduleManager::Instance(), [&](RoutineJoin&, RoutineJoin::CSubTask& task) {
        ended.push_back(std::any_cast<int>(task.UserData));
    });
    join.StartSubTask(WaitFrames(2), ETaskTrigger::Excute, 1);
    // A Suspend task is started by the plain Resume, while one with Another waits until it is
    // resumed by its own handle.
    join.StartSubTask(WaitFrames(0), ETaskTrigger::Suspend, 2);
    const auto held = join.StartSubTask(WaitFrames(1), ETaskTrigger::Another, 3);
    bool isDone = false;
    join.WaitForAll([&] { isDone = true; });

    join.Resume();
    Step(5);
    // Routine 2 has nothing to wait for and ends on being resumed, before 1 has had its two
    // frames.
    EXPECT_THAT(ended, ElementsAre(2, 1));
    EXPECT_FALSE(isDone);

    join.Resume(held);
    Step(2);
    EXPECT_TRUE(isDone);

    join.StartSubTask(WaitFrames(1), ETaskTrigger::Excute, 4);
    join.StopAllTasks();
    Step(2);
    // Routine 4 was stopped before its end and is not reported.
    EXPECT_THAT(ended, ElementsAre(2, 1, 3));
}

struct Ticked : Engine::Component, ITimerBehaviour {
    void TimerUpdate() override {}
};

TEST_F(Schedule, TimerRecordsTickOnceASecondUntilStoppedOrRemoved)
{
    auto& timers = TimerManager::Instance();
    const auto add = [&] {
        auto info = std::make_shared<TimerInfo>("", timers.GetSceneObject()->AddComponent<Ticked>());
        timers.AddTimerEvent(info);
        // Adding the same record again must not make it tick twice as fast.
        timers.AddTimerEvent(info);
        return info;
    };
    const auto running = add(), stopped = add(), removed = add();
    RunFor(1.5);
    timers.StopTimerEvent(stopped);
    timers.ResumeTimerEvent(stopped);
    timers.RemoveTimerEvent(removed);
    RunFor(2);
    // The first tick does not wait a full second: 1.5 seconds give 2 ticks and 3.5 seconds give 4.
    // Resuming a record that was stopped does not set it going again.
    EXPECT_THAT((std::vector{running->tick, stopped->tick, removed->tick}), ElementsAre(4, 2, 2));
}

} // namespace
