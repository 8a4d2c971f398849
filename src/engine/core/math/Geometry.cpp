/*
 * Tests boxes against points, boxes and rays, and takes points and boxes through affine maps.
 */
#include "engine/core/math/Geometry.h"

#include <cmath>

namespace Engine {

bool Bounds::Contains(Vector3 point) const
{
    // A point is a box without size, so the faces count here just as they do between boxes.
    return Intersects({point, Vector3(0)});
}

bool Bounds::Intersects(const Bounds& other) const
{
    return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::greaterThanEqual(Max(), other.Min()));
}

std::optional<float> Bounds::IntersectRay(const Ray& ray) const
{
    const Vector3 low = Min() - ray.origin;
    const Vector3 high = Max() - ray.origin;
    // The ray is inside the box while it is between all three pairs of faces. Starting at 0 cuts
    // off what lies behind the origin.
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to a pair of faces would divide by zero; it misses unless it starts
        // between them.
        if (ray.direction[axis] == 0) {
            if (low[axis] > 0 || high[axis] < 0)
                return std::nullopt;
            continue;
        }
        const float a = low[axis] / ray.direction[axis];
        const float b = high[axis] / ray.direction[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Vector3 Affine::InversePoint(glm::dvec3 point) const
{
    const glm::dvec3 offset = point - translation;
    const glm::dmat3 axes(linear);
    if (glm::determinant(axes) != 0)
        return Vector3(glm::inverse(axes) * offset);

    // Without an inverse, each axis is projected on by itself, which suits perpendicular axes.
    // Along (2, 0, 0), an offset of 6 gives 12 / 4 = 3.
    Vector3 local(0);
    for (int axis = 0; axis < 3; ++axis)
        if (const double square = glm::dot(axes[axis], axes[axis]); square > 0)
            local[axis] = static_cast<float>(glm::dot(axes[axis], offset) / square);
    return local;
}

Bounds Affine::Box(const Bounds& box) const
{
    // Absolute entries add up the reach of each axis, so a 2 by 1 box turned by 90 degrees becomes
    // 1 by 2 and no size turns negative.
    const glm::mat3 reach(glm::abs(linear[0]), glm::abs(linear[1]), glm::abs(linear[2]));
    return {Point(box.center), reach * box.size};
}

} // namespace Engine
