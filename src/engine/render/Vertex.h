/*
 * Defines the vertex with position, texture place and colour, a way to make a rectangle of four of
 * them, and the blend modes with their names.
 */
#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Geometry.h"

#include <array>
#include <string_view>

namespace Engine {

struct Vertex {
    Vector3 position;
    Vector2 uv;
    Color32 color; // multiplies the texture; not premultiplied
};

// Lower left, upper left, upper right, lower right.
using Quad = std::array<Vertex, 4>;

// Pairs each corner of the area with the same corner of uv, in the order that Quad sets, at depth
// 0.
inline Quad MakeQuad(const Rect& area, const Rect& uv, Color32 color)
{
    const Vector2 min = area.Min(), max = area.Max(), uvMin = uv.Min(), uvMax = uv.Max();
    return {{{{min, 0}, uvMin, color},
             {{min.x, max.y, 0}, {uvMin.x, uvMax.y}, color},
             {{max, 0}, uvMax, color},
             {{max.x, min.y, 0}, {uvMax.x, uvMin.y}, color}}};
}

enum class Blend { Alpha, Additive };

// The names stand in the order of the values of Blend, so a new mode needs its name at the same
// position.
constexpr std::array<std::string_view, 2> EnumNames(Blend)
{
    return {"alpha", "additive"};
}

} // namespace Engine
