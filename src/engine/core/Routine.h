#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

struct RoutineState;

// What a routine can wait for, besides another routine.
struct NextFrame {};
struct EndOfFrame {};
struct FixedStep {};

// Game time; at least one frame.
struct Seconds {
    explicit Seconds(double seconds) : value(seconds) {}
    double value;
};

// Tests at once and then once a frame.
struct Until {
    explicit Until(std::function<bool()> isDone) : test(std::move(isDone)) {}
    std::function<bool()> test;
};

// A started routine. Awaiting it waits until it has ended, in whatever way. Dropping it changes nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : m_State(std::move(state)) {}

    bool IsRunning() const;
    // A routine that is stopped from inside itself runs on to its next wait and ends there.
    void Stop() const;

private:
    friend class Routine;

    std::weak_ptr<RoutineState> m_State;
};

// A resumable routine that has not started yet: hand it to `Behaviour::StartRoutine`, or `co_await` it from
// another routine to run it as a part of that one; an exception that leaves the part comes out of that `co_await`.
//
// A routine outlives the call that made it: take parameters by value, and never make a capturing lambda one.
class [[nodiscard]] Routine {
public:
    struct Wait {
        bool isOver;
        std::exception_ptr* partError = nullptr;

        bool await_ready() const noexcept { return isOver; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}

        void await_resume() const
        {
            if (partError && *partError)
                std::rethrow_exception(std::exchange(*partError, nullptr));
        }
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr error;
        std::exception_ptr partError; // what left the part that this routine is awaiting

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Wait await_transform(NextFrame);
        Wait await_transform(EndOfFrame);
        Wait await_transform(FixedStep);
        Wait await_transform(Seconds seconds);
        Wait await_transform(Until until);
        Wait await_transform(const RoutineHandle& other);
        Wait await_transform(Routine part);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}

    Routine& operator=(Routine other) noexcept
    {
        std::swap(m_Frame, other.m_Frame);
        return *this;
    }

    ~Routine()
    {
        if (m_Frame)
            m_Frame.destroy();
    }

    explicit operator bool() const { return bool(m_Frame); }

private:
    friend struct RoutineState;
    friend class RoutineRunner;

    explicit Routine(std::coroutine_handle<promise_type> frame) : m_Frame(frame) {}

    std::coroutine_handle<promise_type> m_Frame;
};

// Resumes the routines of the run; for the frame loop and `Behaviour`.
class RoutineRunner {
public:
    // Runs the first step inside the call. `onStarted` gets the handle before that step, which may need it.
    static RoutineHandle Start(Routine routine, const std::function<void(RoutineHandle)>& onStarted = {});

    static void ResumeDue();
    static void ResumeAfterFixedStep();
    static void ResumeAtEndOfFrame();
    static int Count();
};

} // namespace Engine
