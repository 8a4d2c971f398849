#pragma once

#include "engine/backend/Input.h"

#include <cstdint>
#include <vector>

union SDL_Event;

namespace Engine {

// Turns the system's pointer and keyboard events into those of `Input`.
class WindowEvents {
public:
    // The mouse is reported in the window's points, which on a dense display are larger than pixels.
    void SetSize(Vector2 pixels, Vector2 points);
    Vector2 PixelsPerPoint() const { return m_PixelsPerPoint; }

    void Translate(const SDL_Event& event);

private:
    Vector2 MouseToScreen(int x, int y) const;
    void TranslateFinger(const SDL_Event& event, PointerInput::Kind kind);

    Vector2 m_Pixels{1};
    Vector2 m_PixelsPerPoint{1};
    // The system's id of each finger that is down, by our number for it.
    std::vector<std::optional<std::int64_t>> m_Fingers;
};

} // namespace Engine
