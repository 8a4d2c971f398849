/*
 * Computes points on cubic Bezier curves, for a single arched move between two points and for
 * chains of curves joined end to end. A chain is sampled by a running index, which CalcMovePoint
 * splits into a curve and a place along it; CalcMovePointCount gives the end of that index. The
 * two drawing functions join neighbouring samples with lines.
 */
#include "world/paths/Bezier.h"

#include "engine/render/DebugLines.h"

namespace Bezier {

namespace {

constexpr int PointsPerCurve = 3;
// How far along a move its control points lie.
constexpr float FirstControlShare = 0.3f;
constexpr float SecondControlShare = 0.6f;

template <class DrawLine>
void ForEachSegment(std::span<const Vector3> ctrlPoints, int smoothCount, DrawLine drawLine)
{
    // Starts at 1 because each line joins a sample to the one before it, so fewer than two samples
    // draw nothing.
    for (int i = 1; i < CalcMovePointCount(ctrlPoints, smoothCount); ++i)
        drawLine(CalcMovePoint(ctrlPoints, i - 1, smoothCount), CalcMovePoint(ctrlPoints, i, smoothCount));
}

} // namespace

Vector3 CalculateCurvePoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3)
{
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

void CalcControlPoint(Vector3 p1, Vector3 p2, Vector3& c1, Vector3& c2)
{
    const Vector3 move = p2 - p1;
    const Vector3 along = Engine::Normalized(move);
    // Turns the direction a quarter so that the arch rises whichever way the move goes: both (1,
    // 0) and (-1, 0) give (0, 1). A move from (0, 0) to (10, 0) gets control points (3, 1) and (6,
    // 1) and passes (4.625, 0.75) at t 0.5.
    const Vector3 bend = move.x > 0 ? Vector3(-along.y, along.x, along.z) : Vector3(along.y, -along.x, along.z);
    c1 = p1 + move * FirstControlShare + bend;
    c2 = p1 + move * SecondControlShare + bend;
}

Vector3 CalcPos(float t, Vector3 p1, Vector3 p2)
{
    Vector3 c1, c2;
    CalcControlPoint(p1, p2, c1, c2);
    return CalculateCurvePoint(t, p1, c1, c2, p2);
}

int CalcCurveCount(std::span<const Vector3> ctrlPoints)
{
    // Neighbouring curves share an end point, so each adds three: 7 points make two curves, from
    // points 0 to 3 and 3 to 6.
    return static_cast<int>(ctrlPoints.size()) / PointsPerCurve;
}

int CalcMovePointCount(std::span<const Vector3> ctrlPoints, int smoothCount)
{
    return smoothCount * CalcCurveCount(ctrlPoints);
}

Vector3 CalcChainPoint(std::span<const Vector3> ctrlPoints, int curve, float t)
{
    if (ctrlPoints.empty())
        return {};
    const auto at = [&](int offset) {
        // Clamping repeats the last point where a chain stops short: with 6 points the second
        // curve uses 3, 4, 5 and 5 again.
        return ctrlPoints[std::clamp(curve * PointsPerCurve + offset, 0, static_cast<int>(ctrlPoints.size()) - 1)];
    };
    return CalculateCurvePoint(t, at(0), at(1), at(2), at(3));
}

Vector3 CalcMovePoint(std::span<const Vector3> ctrlPoints, int index, int smoothCount)
{
    // A single sample can lie on only one end of its curve.
    if (smoothCount < 2)
        return CalcChainPoint(ctrlPoints, index, 0);
    // Dividing by one less than the count makes t reach 1. With smoothCount 10, index 9 ends the
    // first curve and index 10 starts the second, so a joint is sampled twice.
    const float t = static_cast<float>(index % smoothCount) / static_cast<float>(smoothCount - 1);
    return CalcChainPoint(ctrlPoints, index / smoothCount, t);
}

void DrawCurve(std::span<const Vector3> ctrlPoints, int smoothCount)
{
    ForEachSegment(ctrlPoints, smoothCount, [](Vector3 from, Vector3 to) { Engine::DebugLines::Draw(from, to); });
}

void DrawGizmosCurve(std::span<const Vector3> ctrlPoints, int smoothCount)
{
    using Engine::Color;
    ForEachSegment(ctrlPoints, smoothCount, [](Vector3 from, Vector3 to) {
        // Swaps the colour for each line, so the separate segments can be told apart.
        Engine::Gizmos::SetColor(Engine::Gizmos::GetColor() == Color::White ? Color::Red : Color::White);
        Engine::Gizmos::DrawLine(from, to);
    });
}

} // namespace Bezier
