/*
 * Turns a chain of curves into the row of sample points that `MovePath` walks. A start stores how
 * finely to sample and gives `Begin` the point count; the walk then asks `CalcMovePoint` for one
 * point at a time. The subclasses replace the step to a new point, to turn or to scale the object.
 */
#include "world/paths/MoveFish.h"

#include "world/paths/Bezier.h"

void MoveFish::StartMove(std::vector<Vector3> ctrlPoints, int smoothCount, float moveSpeed, MoveDirection dir)
{
    MakeResume();
    MoveStart(std::move(ctrlPoints), smoothCount, moveSpeed, dir);
}

void MoveFish::MoveStart(std::vector<Vector3> ctrlPoints, int smoothCount, float moveSpeed, MoveDirection dir)
{
    m_CurveCount = Bezier::CalcCurveCount(ctrlPoints);
    m_SmoothCount = smoothCount;
    // Counted before the points are moved away. Two curves sampled 10 times make 20 points.
    const int pointCount = smoothCount > 1 ? smoothCount * m_CurveCount : static_cast<int>(ctrlPoints.size());
    Begin(std::move(ctrlPoints), pointCount, moveSpeed, dir);
}

void MoveFish::StartPointMove(std::vector<Vector3> ctrlPoints, float moveSpeed, MoveDirection dir)
{
    // Comes first because `Begin` already calls `CalcMovePoint`, which must take its straight
    // branch.
    m_SmoothCount = 0;
    MovePath::MoveStart(std::move(ctrlPoints), moveSpeed, dir);
}

Vector3 MoveFish::CalcMovePoint(int index) const
{
    if (m_SmoothCount <= 1)
        return MovePath::CalcMovePoint(index);
    return Bezier::CalcMovePoint(m_CtrlPoints, ClampIndex(index), m_SmoothCount);
}

void MoveFish2D::OnNextIndex(int nextIndex)
{
    SetNextPos(CalcMovePoint(nextIndex));
    // A repeated point gives no heading, so the last one stays.
    if (const Vector2 heading = Engine::Normalized(Vector2(NextPos() - CurrPos())); heading != Vector2(0))
        GetTransform()->SetRight({heading, 0});
}

void MoveGold::SetMoveScale(float startSize, float endSize)
{
    m_StartSize = Vector3(startSize);
    m_EndSize = Vector3(endSize);
    m_ScaleSize = startSize != endSize;
}

void MoveGold::OnNextIndex(int nextIndex)
{
    SetNextPos(CalcMovePoint(nextIndex));
    if (m_ScaleSize) {
        // Of 20 points the last has share 19 / 20; reaching it forward steps the index to 20 and
        // the share to 1.
        const float share = static_cast<float>(nextIndex) / static_cast<float>(PointCount());
        GetTransform()->SetLocalScale(Engine::Lerp(m_StartSize, m_EndSize, share));
    }
}
