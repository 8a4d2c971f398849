#pragma once

#include <cstdint>

// The game clock, in seconds since the run began.
namespace Engine::Time {

inline constexpr float FixedDeltaTime = 0.02f;
inline constexpr double LongestFrame = 1.0 / 3;

// Game time: it follows the time scale. Keep it in a double.
double Now();
// The game time that this frame covers, or `FixedDeltaTime` inside a fixed step.
float DeltaTime();

double UnscaledNow();
float UnscaledDeltaTime();
// Like `UnscaledNow`, but long frames count in full.
double RealNow();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

// For the frame loop.
void BeginFrame(double realSeconds);
// True while another fixed step is due in this frame.
bool NextFixedStep();

} // namespace Engine::Time
