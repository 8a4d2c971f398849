#pragma once

#include "engine/core/math/Math.h"

#include <array>
#include <string_view>
#include <vector>

namespace Engine {

// Each fills the unit cube around the origin. The round ones stand along y, and the cone points up.
enum class MeshShape { Box, Sphere, Cylinder, Cone };

constexpr auto EnumNames(MeshShape)
{
    return std::array<std::string_view, 4>{"Box", "Sphere", "Cylinder", "Cone"};
}

// The surface of a convex solid.
struct Mesh {
    struct Corner {
        Vector3 position;
        Vector3 normal;
    };

    static const Mesh& Of(MeshShape shape);

    std::vector<Corner> corners;
    // Indices of corners, in the order in which cross(b - a, c - a) points outward.
    std::vector<std::array<int, 3>> triangles;
};

} // namespace Engine
