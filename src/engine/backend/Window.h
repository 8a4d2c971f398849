#pragma once

#include "engine/RunSettings.h"
#include "engine/core/math/Geometry.h"

#include <optional>

namespace Engine {

struct Picture;

// The run's window with its graphics context, for the engine's own use; the game has `Screen` and `Input`.
// An offscreen run has one that nobody sees, and a run without a display has none.
namespace Window {

// Throws when there is no display or no OpenGL ES 3. The window closes when the run ends, after every `RunLocal`
// that was made later.
void Open(const RunSettings& settings);

bool HasContext();
// Whether it is on a real display.
bool IsReal();

void SetIcon(const Picture& icon);
// Null turns typing off.
void SetTextInput(const std::optional<Rect>& field);

// Hands what happened to `Input` and `Application`.
void PumpEvents();
void SwapBuffers();

} // namespace Window

} // namespace Engine
