#pragma once

#include "engine/scene/Transform.h"

// From the first point of a path forward, or from the last one backward.
enum class MoveDirection { First, Last };

// What every mover along a row of points does alike.
namespace PathWalk {

inline bool IsSamePoint(Vector3 a, Vector3 b)
{
    constexpr float Tolerance = 1e-5f;
    return glm::distance(a, b) < Tolerance;
}

// A mover that stands on the point keeps its heading.
inline void LookAt(Engine::Transform& mover, Vector3 point)
{
    if (!IsSamePoint(mover.Position(), point))
        mover.LookAt(point);
}

// Carries the mover so far along its points, however many of them that passes.
template <class Mover>
void Advance(Mover& mover, MoveDirection direction, float distance)
{
    while (distance > 0 && mover.NextIndex() >= 0 && mover.NextIndex() < mover.PointCount()) {
        const Vector3 ahead = mover.NextPos() - mover.CurrPos();
        const float gap = glm::length(ahead);
        if (distance < gap) {
            mover.SetCurrPos(mover.CurrPos() + ahead * (distance / gap));
            return;
        }
        mover.SetCurrPos(mover.NextPos());
        mover.SetNextIndex(mover.NextIndex() + (direction == MoveDirection::First ? 1 : -1));
        distance -= gap;
    }
}

} // namespace PathWalk
