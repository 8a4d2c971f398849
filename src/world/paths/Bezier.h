#pragma once

#include "engine/core/math/Math.h"

#include <span>

// Cubic curves, and chains of them. A chain of n curves has 3n + 1 control points: neighbours share an end.
namespace Bezier {

inline constexpr int SEGMENT_COUNT = 2;

Vector3 CalculateCurvePoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);

// The two control points that bend the straight move from `p1` to `p2` into an arc, upward for a level one.
void CalcControlPoint(Vector3 p1, Vector3 p2, Vector3& c1, Vector3& c2);
// A point of that arc.
Vector3 CalcPos(float t, Vector3 p1, Vector3 p2);

int CalcCurveCount(std::span<const Vector3> ctrlPoints);
int CalcMovePointCount(std::span<const Vector3> ctrlPoints, int smoothCount);
// The point at `t` of one curve of a chain. The last control point stands in for those that are missing.
Vector3 CalcChainPoint(std::span<const Vector3> ctrlPoints, int curve, float t);
// Every curve is sampled `smoothCount` times, at both of its ends too, so a shared end comes twice.
Vector3 CalcMovePoint(std::span<const Vector3> ctrlPoints, int index, int smoothCount);

// As debug lines, and as gizmos that are white and red in turn.
void DrawCurve(std::span<const Vector3> ctrlPoints, int smoothCount);
void DrawGizmosCurve(std::span<const Vector3> ctrlPoints, int smoothCount);

} // namespace Bezier
