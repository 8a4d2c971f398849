/*
 * Checks that work queued from other threads, or from the test itself, runs on the main thread in
 * its sender's order, and that a throwing action, a nested one or a waiting routine does not stop
 * the rest. The tests queue first and then let frames pass.
 */
#include "platform/MainThreadQueue.h"

#include "support/EngineTest.h"

#include <array>
#include <thread>

using ThreadQueue = EngineTest;

TEST_F(ThreadQueue, RunsEveryThreadsActionsOnceAndInItsOrder)
{
    constexpr int Count = 2000;
    const std::array queues{MainThreadQueue::executeInUpdate, MainThreadQueue::executeInLateUpdate,
                            MainThreadQueue::executeInFixedUpdate, MainThreadQueue::executeInUpdate};
    // The actions change these plain counters and the wait condition reads them, so they need no
    // lock as long as everything runs on the main thread, which each action checks.
    std::array<int, queues.size()> next{};
    MainThreadQueue::initThreadQueue();

    std::vector<std::jthread> threads;
    for (std::size_t i = 0; i < queues.size(); ++i)
        threads.emplace_back([&, i, mainThread = std::this_thread::get_id()] {
            for (int number = 0; number < Count; ++number)
                queues[i]([&, i, number, mainThread] {
                    EXPECT_EQ(std::this_thread::get_id(), mainThread);
                    EXPECT_EQ(next[i]++, number);
                });
        });
    EXPECT_TRUE(WaitFor([&] { return next == std::array{Count, Count, Count, Count}; }));
}

TEST_F(ThreadQueue, AnActionMayThrowOrQueueAnotherButNotOutliveItsRun)
{
    MainThreadQueue::initThreadQueue();
    EXPECT_THROW(MainThreadQueue::executeInUpdate(nullptr), std::invalid_argument);

    int runs = 0;
    MainThreadQueue::executeInUpdate([] { throw std::runtime_error("broken"); });
    // The inner action is queued while a frame runs its outer one and waits for a later frame, so
    // runs is still 0 after one Step.
    MainThreadQueue::executeInUpdate([&] { MainThreadQueue::executeInUpdate([&] { ++runs; }); });
    MainThreadQueue::executeRoutine([](int* count) -> Engine::Routine {
        co_await Engine::Seconds(1);
        *count += 10;
    }(&runs));
    Step();
    EXPECT_EQ(TakeErrors("broken"), 1);
    EXPECT_EQ(runs, 0);
    RunFor(2);
    // The nested action adds 1 and the routine adds 10 after its second has passed.
    EXPECT_EQ(runs, 11);

    MainThreadQueue::executeInUpdate([&] { ++runs; });
    // No frame passes between queueing and restarting, so the pending action must be dropped and
    // runs must stay at 11.
    Restart();
    MainThreadQueue::initThreadQueue();
    Step();
    EXPECT_EQ(runs, 11);
}
