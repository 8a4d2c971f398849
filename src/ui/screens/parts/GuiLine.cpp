/*
 * Tests how two segments meet, using the signs of cross products to tell on which side of one
 * segment the ends of the other lie.
 */
#include "ui/screens/parts/GuiLine.h"

#include "ui/GuiCanvas.h"

#include <cmath>

namespace Client {

GuiLine::GuiLine(Vector2 point1, Vector2 point2, bool convert) : p1(point1), p2(point2)
{
    if (convert) {
        p1 = Gui::GuiCanvas::ScreenToWorldPos(point1);
        p2 = Gui::GuiCanvas::ScreenToWorldPos(point2);
    }
}

int GuiLine::dblcmp(double value)
{
    constexpr double Tolerance = 1e-7;
    if (std::abs(value) < Tolerance)
        return 0;
    return value > 0 ? 1 : -1;
}

int GuiLine::segCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Vector2& point)
{
    const double sideOfC = cross(a, b, c);
    const double sideOfD = cross(a, b, d);
    // A true crossing needs the ends of each segment strictly on opposite sides of the other; an
    // end on the line gives sign 0 and is left to the touching test.
    if (dblcmp(sideOfC) * dblcmp(sideOfD) < 0 && dblcmp(cross(c, d, a)) * dblcmp(cross(c, d, b)) < 0) {
        // Weights c and d by their distances from the line a-b. For a(0,0), b(4,0), c(1,-1),
        // d(1,3) the sides are -4 and 12, which gives (16,0)/16 = (1,0).
        point = (glm::dvec2(c) * sideOfD - glm::dvec2(d) * sideOfC) / (sideOfD - sideOfC);
        return Crossing;
    }

    const auto touches = [&point](Vector2 end, Vector2 from, Vector2 to) {
        point = end;
        return dblcmp(cross(from, to, end)) == 0 && betweenCmp(end, from, to) <= 0;
    };
    if (touches(c, a, b) || touches(d, a, b) || touches(a, c, d) || touches(b, c, d))
        return Touching;

    // Each failed test above has left an end point in `point`.
    point = Vector2(0);
    return Apart;
}

} // namespace Client
