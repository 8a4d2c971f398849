/*
 * Keeps a clock and moves it on in two stages. BeginFrame adds a frame's seconds to the running
 * times, and repeated calls to NextFixedStep then bring the fixed steps level with scaled time.
 * The getters read the same shared Clock, so their results change with those calls.
 */
#include "engine/core/Time.h"

#include "engine/core/RunLocal.h"

#include <algorithm>

namespace Engine::Time {

namespace {

struct Clock {
    double now = 0;
    double unscaledNow = 0;
    double realNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frames = 0;
    std::int64_t fixedSteps = 0;
    bool isInFixedStep = false;
};

RunLocal<Clock> s_Clock;

} // namespace

double Now()
{
    return s_Clock->now;
}

float DeltaTime()
{
    // The flag stays set until NextFixedStep gives false, so code after the steps sees the frame's
    // delta only once that has happened.
    return s_Clock->isInFixedStep ? FixedDeltaTime : s_Clock->delta;
}

double UnscaledNow()
{
    return s_Clock->unscaledNow;
}

float UnscaledDeltaTime()
{
    return s_Clock->unscaledDelta;
}

double RealNow()
{
    return s_Clock->realNow;
}

std::int64_t FrameCount()
{
    return s_Clock->frames;
}

float Scale()
{
    return s_Clock->scale;
}

void SetScale(float scale)
{
    // A negative scale becomes 0, so game time cannot run backward.
    s_Clock->scale = std::max(0.f, scale);
}

void BeginFrame(double realSeconds)
{
    Clock& clock = *s_Clock;
    // A stall of 2 s counts as 1/3 s, which at scale 1 leaves at most 17 fixed steps to catch up.
    const double counted = std::clamp(realSeconds, 0.0, LongestFrame);
    clock.realNow += realSeconds;
    clock.unscaledNow += counted;
    clock.unscaledDelta = static_cast<float>(counted);
    clock.now += counted * clock.scale;
    clock.delta = static_cast<float>(counted * clock.scale);
    ++clock.frames;
}

bool NextFixedStep()
{
    Clock& clock = *s_Clock;
    // Multiplying the count avoids the drift of a running sum. With `now` at 0.05 and no steps
    // done, two calls give true and the third, due at 0.06, gives false.
    clock.isInFixedStep = static_cast<double>(clock.fixedSteps + 1) * FixedDeltaTime <= clock.now;
    clock.fixedSteps += clock.isInFixedStep;
    return clock.isInFixedStep;
}

} // namespace Engine::Time
