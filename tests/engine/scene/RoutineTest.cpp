/*
 * Covers routines that wait for time, for frames and for each other, and that end early by a stop,
 * an exception or the loss of their owner. The fixture's coroutines append to one string, whose
 * text shows what ran and in which order. A routine runs up to its first wait inside StartRoutine
 * and goes on during Step, at 30 frames a second.
 */
#include "Probe.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace {

class RoutineTest : public EngineTest {
protected:
    // The text is taken by value, because a reference could dangle once the coroutine is
    // suspended.
    Routine Note(std::string before, double seconds, std::string after)
    {
        m_Notes += before;
        co_await Seconds(seconds);
        m_Notes += after;
    }

    Routine NoteAfter(RoutineHandle other, std::string text)
    {
        co_await other;
        m_Notes += text;
    }

    Routine CallThenWait(std::function<void()> call)
    {
        co_await NextFrame();
        call();
        m_Notes += "ran on ";
        co_await NextFrame();
        m_Notes += "resumed ";
    }

    Routine InTwoParts()
    {
        co_await Note("a", 1, "b");
        co_await Note("c", 1, "d");
    }

    std::string m_Notes;
};

} // namespace

TEST_F(RoutineTest, PartsAndWaitersGoOnInTheSameFrame)
{
    Probe* owner = MakeProbe();
    owner->StartRoutine(NoteAfter(owner->StartRoutine(InTwoParts()), "!"));
    EXPECT_EQ(m_Notes, "a");
    Step(29);
    EXPECT_EQ(m_Notes, "a");
    Step();
    // The thirtieth frame completes the first second. The first part ends with b, and the next one
    // begins with c without losing a frame.
    EXPECT_EQ(m_Notes, "abc");
    Step(30);
    EXPECT_EQ(m_Notes, "abcd!");
    EXPECT_EQ(RoutineRunner::Count(), 0);
}

TEST_F(RoutineTest, CanBeEndedFromInsideItself)
{
    RoutineHandle handle;
    const std::function<void(Probe&)> endings[] = {
        [&](Probe&) { handle.Stop(); },
        [](Probe& owner) { owner.GetSceneObject()->SetActive(false); },
        [](Probe& owner) { Destroy(owner.GetSceneObject()); },
    };
    for (const auto& end : endings) {
        m_Notes.clear();
        Probe* owner = MakeProbe();
        handle = owner->StartRoutine(CallThenWait([&] { end(*owner); }));
        Step(3);
        // A routine ended from inside still runs on to its next wait and is dropped there, so
        // "resumed" is missing.
        EXPECT_EQ(m_Notes, "ran on ");
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(RoutineTest, AWaiterOutlivesARoutineThatFailsOrIsStopped)
{
    Probe* owner = MakeProbe();
    owner->StartRoutine(NoteAfter(owner->StartRoutine(CallThenWait([] { throw std::runtime_error("broken"); })), "1"));
    const RoutineHandle stopped = owner->StartRoutine(Note("", 100, "never"));
    owner->StartRoutine(NoteAfter(stopped, "2"));
    Step(2);
    // By now the first routine has thrown and its waiter has gone on. Stopping the second must
    // free the other waiter too, although that wait had 100 seconds to run.
    stopped.Stop();
    Step();
    EXPECT_EQ(m_Notes, "12");
    EXPECT_EQ(TakeErrors("broken"), 1);
}

TEST_F(RoutineTest, RepeatingInvocationsKeepTheirRhythm)
{
    int calls = 0;
    MakeProbe()->InvokeRepeating([&] { ++calls; }, 0.25f, 0.25f);
    // A quarter of a second is 7.5 frames. Counting afresh from the frame of each call would
    // stretch it to 8 and give 375 calls in 3000 frames, while keeping to the schedule gives 400.
    RunFor(100);
    EXPECT_EQ(calls, 400);
}
