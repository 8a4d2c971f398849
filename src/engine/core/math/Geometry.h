#pragma once

#include "engine/core/math/Math.h"

#include <optional>

namespace Engine {

// (x, y) is the lower left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    // The lower and left edges count, the upper and right ones do not.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction; // unit length

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// An axis-aligned box. Its faces count as inside.
struct Bounds {
    Vector3 center;
    Vector3 size;

    static Bounds FromCorners(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }

    Vector3 Min() const { return center - size * 0.5f; }
    Vector3 Max() const { return center + size * 0.5f; }
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    // How far along the ray it enters the box; 0 when it starts inside.
    std::optional<float> IntersectRay(const Ray& ray) const;
};

// An affine map. The translation is double so that a hierarchy far from the origin holds together.
struct Affine {
    glm::mat3 linear{1};
    glm::dvec3 translation{0};

    glm::dvec3 Precise(Vector3 point) const { return translation + glm::dvec3(linear * point); }
    Vector3 Point(Vector3 point) const { return Vector3(Precise(point)); }
    // An axis that is scaled to nothing maps back to 0.
    Vector3 InversePoint(glm::dvec3 point) const;
    // The axis-aligned box around the mapped one.
    Bounds Box(const Bounds& box) const;
};

} // namespace Engine
