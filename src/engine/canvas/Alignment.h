#pragma once

#include "engine/core/math/Math.h"

#include <array>
#include <string_view>

namespace Engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

constexpr auto EnumNames(TextAnchor)
{
    return std::array<std::string_view, 9>{"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                           "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
}

// The share of the spare room that goes to the left of the content (x) and above it (y).
inline Vector2 LeadingShare(TextAnchor anchor)
{
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    return Vector2(column, row) * 0.5f;
}

} // namespace Engine
