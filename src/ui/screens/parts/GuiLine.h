#pragma once

#include "engine/core/math/Math.h"

namespace Client {

// A line segment in the plane.
class GuiLine {
public:
    // What `segCross` finds.
    static constexpr int Apart = 0;
    static constexpr int Crossing = 1;
    static constexpr int Touching = 2;

    GuiLine() = default;
    // With `convert` the points are screen points, and become points of the battle.
    GuiLine(Vector2 point1, Vector2 point2, bool convert);

    void SetPoint1(Vector2 point) { p1 = point; }
    void SetPoint2(Vector2 point) { p2 = point; }
    float distance() const { return glm::distance(p1, p2); }
    int CalcCross(const GuiLine& other, Vector2& point) const { return segCross(p1, p2, other.p1, other.p2, point); }

    // The sign, or 0 for what rounding alone could have made.
    static int dblcmp(double value);
    static double det(double x1, double y1, double x2, double y2) { return x1 * y2 - y1 * x2; }
    static double dotdet(double x1, double y1, double x2, double y2) { return x1 * x2 + y1 * y2; }
    // Of the vectors from `a` to `b` and from `a` to `c`.
    static double cross(Vector2 a, Vector2 b, Vector2 c) { return det(b.x - a.x, b.y - a.y, c.x - a.x, c.y - a.y); }
    static double dot(Vector2 a, Vector2 b, Vector2 c) { return dotdet(b.x - a.x, b.y - a.y, c.x - a.x, c.y - a.y); }
    // For three points on a line: at most 0 when `a` lies between the other two.
    static int betweenCmp(Vector2 a, Vector2 b, Vector2 c) { return dblcmp(dot(a, b, c)); }
    // How the segments a-b and c-d meet, and where: the origin when they do not, and an end of the shared stretch
    // when they overlap.
    static int segCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Vector2& point);

    Vector2 p1{0};
    Vector2 p2{0};
};

} // namespace Client
