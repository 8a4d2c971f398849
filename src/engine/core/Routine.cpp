/*
 * Runs coroutines as RoutineStates, each a stack of frames with the innermost awaited part on top.
 * A co_await passes through await_transform, which lets the frame go straight on, records a wait
 * in the state or pushes a part. The runner's passes pick the states whose wait is over and call
 * Resume, which steps the top frame until the next wait or the end. Ended states stay listed until
 * ResumeAtEndOfFrame erases them.
 */
#include "engine/core/Routine.h"

#include "engine/core/Logger.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"

#include <vector>

namespace Engine {

namespace {

// Thirty frames of 1/30 s are one second, whatever the rounding.
constexpr double TimeTolerance = 1e-6;

enum class Waiting { No, Frame, EndOfFrame, FixedStep };

RunLocal<std::vector<std::shared_ptr<RoutineState>>> s_Routines;

} // namespace

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    // The routine itself, and above it the parts that it is awaiting.
    std::vector<Routine> stack;
    // Those that go on as soon as this one has run to its end.
    std::vector<std::weak_ptr<RoutineState>> waiters;

    Waiting waiting = Waiting::No;
    // A wait for a frame is over when all three agree.
    std::int64_t waitFrame = 0;
    double wakeTime = 0;
    std::function<bool()> condition;

    // True while a frame of this routine may be executing; End must not destroy the frames then.
    bool isResuming = false;
    bool hasEnded = false;

    ~RoutineState() { Unwind(); }

    void Push(Routine routine)
    {
        // Gives await_transform, which runs inside the frame, its way back to this state.
        routine.m_Frame.promise().state = this;
        stack.push_back(std::move(routine));
    }

    Routine::Wait WaitForFrame(double seconds = 0, std::function<bool()> test = {})
    {
        waiting = Waiting::Frame;
        // With 0 seconds the wake time has already passed, so this number alone holds the routine
        // until a later frame.
        waitFrame = Time::FrameCount();
        wakeTime = Time::Now() + seconds - TimeTolerance;
        condition = std::move(test);
        return {false};
    }

    void Resume()
    {
        isResuming = true;
        waiting = Waiting::No;
        try {
            // An unmet condition leaves waitFrame and wakeTime as they were, so the next ResumeDue
            // pass tests it again.
            if (condition && !condition())
                waiting = Waiting::Frame;
            else
                condition = nullptr;
            // Pushing a part or finishing one leaves waiting at No, so the loop goes on with the
            // new top in the same frame.
            while (waiting == Waiting::No && !hasEnded && !stack.empty())
                StepTop();
        } catch (const std::exception& error) {
            Logger::Exception(error, "a routine");
            hasEnded = true;
        }
        isResuming = false;

        // Read before End empties the stack. A routine that failed still has its frame here, so
        // its waiters are not resumed below and find out through their condition.
        const bool ranToItsEnd = stack.empty();
        if (ranToItsEnd || hasEnded)
            End();
        // End has already set hasEnded, so the waiters' conditions hold and they go on within this
        // frame.
        if (ranToItsEnd)
            for (const auto& weak : std::exchange(waiters, {}))
                if (const auto waiter = weak.lock(); waiter && !waiter->hasEnded && !waiter->isResuming)
                    waiter->Resume();
    }

    void End()
    {
        hasEnded = true;
        waiting = Waiting::No;
        // A running frame cannot be destroyed. When stopped from inside, only the flags are set;
        // the loop in Resume stops at the next suspension and End is called again.
        if (!isResuming)
            Unwind();
    }

private:
    void StepTop()
    {
        // Copied because resuming may push a part, after which the back of the stack is another
        // frame.
        const auto frame = stack.back().m_Frame;
        frame.resume();
        if (!frame.done())
            return;
        const std::exception_ptr error = frame.promise().error;
        // The outermost routine has no awaiter, so its error goes to Resume to be logged. A part's
        // error is stored in the frame below, where await_resume throws it again.
        if (error && stack.size() == 1)
            std::rethrow_exception(error);
        stack.pop_back();
        if (error)
            stack.back().m_Frame.promise().partError = error;
    }

    // A frame's destructors may stop this routine again, so each frame leaves the stack before it dies.
    void Unwind()
    {
        condition = nullptr;
        while (!stack.empty()) {
            const Routine top = std::move(stack.back());
            stack.pop_back();
        }
    }
};

Routine::Wait Routine::promise_type::await_transform(NextFrame)
{
    return state->WaitForFrame();
}

Routine::Wait Routine::promise_type::await_transform(EndOfFrame)
{
    state->waiting = Waiting::EndOfFrame;
    return {false};
}

Routine::Wait Routine::promise_type::await_transform(FixedStep)
{
    state->waiting = Waiting::FixedStep;
    return {false};
}

Routine::Wait Routine::promise_type::await_transform(Seconds seconds)
{
    return state->WaitForFrame(seconds.value);
}

Routine::Wait Routine::promise_type::await_transform(Until until)
{
    return until.test() ? Wait{true} : state->WaitForFrame(0, std::move(until.test));
}

Routine::Wait Routine::promise_type::await_transform(const RoutineHandle& other)
{
    if (!other.IsRunning())
        return {true};
    // One that is stopped tells nobody; the condition notices that in the next frame.
    other.m_State.lock()->waiters.push_back(state->weak_from_this());
    // The handle is weak, so a routine that has been freed also counts as ended.
    return state->WaitForFrame(0, [other] { return !other.IsRunning(); });
}

Routine::Wait Routine::promise_type::await_transform(Routine part)
{
    if (!part)
        return {true};
    state->Push(std::move(part));
    // The address stays good because the promise lives in the coroutine frame, which does not
    // move.
    return {false, &partError};
}

bool RoutineHandle::IsRunning() const
{
    const auto state = m_State.lock();
    return state && !state->hasEnded;
}

void RoutineHandle::Stop() const
{
    if (const auto state = m_State.lock())
        state->End();
}

RoutineHandle RoutineRunner::Start(Routine routine, const std::function<void(RoutineHandle)>& onStarted)
{
    if (!routine)
        return {};
    const auto state = std::make_shared<RoutineState>();
    state->Push(std::move(routine));
    s_Routines->push_back(state);
    if (onStarted)
        onStarted(RoutineHandle(state));
    // If onStarted stopped the routine, its stack is already empty and no step runs.
    state->Resume();
    return RoutineHandle(state);
}

namespace {

// Routines that start on the way are left for the next pass.
template <class IsDue>
void ResumeEach(IsDue isDue)
{
    // Starting a routine can make the vector grow, hence the index and the fixed count. The states
    // are held by pointer, so the reference survives that.
    auto& routines = *s_Routines;
    for (std::size_t i = 0, count = routines.size(); i < count; ++i)
        if (RoutineState& state = *routines[i]; isDue(state))
            state.Resume();
}

} // namespace

void RoutineRunner::ResumeDue()
{
    ResumeEach([frame = Time::FrameCount(), now = Time::Now()](const RoutineState& state) {
        // A routine that waits again during this pass has the current frame as waitFrame, so it
        // cannot run twice in it.
        return state.waiting == Waiting::Frame && state.waitFrame < frame && state.wakeTime <= now;
    });
}

void RoutineRunner::ResumeAfterFixedStep()
{
    ResumeEach([](const RoutineState& state) { return state.waiting == Waiting::FixedStep; });
}

void RoutineRunner::ResumeAtEndOfFrame()
{
    ResumeEach([](const RoutineState& state) { return state.waiting == Waiting::EndOfFrame; });
    // Done after the pass, since erasing during it would shift the indexes in use.
    std::erase_if(*s_Routines, [](const auto& state) { return state->hasEnded; });
}

int RoutineRunner::Count()
{
    int count = 0;
    // Ended routines may still be listed until the end of the frame.
    for (const auto& state : *s_Routines)
        count += !state->hasEnded;
    return count;
}

} // namespace Engine
