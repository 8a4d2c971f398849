/*
 * Walks an object along stored points. Each frame `Update` turns time into distance, and
 * `PathWalk::Advance` spends it through `SetCurrPos` and `SetNextIndex`. Those two call the
 * virtual hooks, which find the next point, turn the object and report the end.
 */
#include "world/paths/MovePath.h"

#include "engine/core/Time.h"

void MovePath::MoveStart(std::vector<Vector3> ctrlPoints, float moveSpeed, MoveDirection dir)
{
    const int pointCount = static_cast<int>(ctrlPoints.size());
    MakeResume();
    Begin(std::move(ctrlPoints), pointCount, moveSpeed, dir);
}

void MovePath::Begin(std::vector<Vector3> ctrlPoints, int pointCount, float moveSpeed, MoveDirection dir)
{
    m_CtrlPoints = std::move(ctrlPoints);
    m_PointCount = pointCount;
    m_MoveSpeed = moveSpeed;
    m_MoveDir = dir;
    m_IsMoveFinish = false;
    if (m_CtrlPoints.empty())
        return;
    // Speed and direction must be set by now, because the hooks called here read them. The object
    // then stands on its first target, so the first step has a gap of 0 and goes on to the second
    // point at no cost.
    SetNextIndex(dir == MoveDirection::First ? GetFirstIndex() : GetLastIndex());
    SetCurrPos(dir == MoveDirection::First ? m_CtrlPoints.front() : m_CtrlPoints.back());
}

// Works while paused too; only `MovePos` looks at the pause and the speed.
void MovePath::Move(float needDistance)
{
    PathWalk::Advance(*this, m_MoveDir, needDistance);
}

void MovePath::MovePos(float movedTime)
{
    if (m_MoveSpeed > 0 && m_IsMoving)
        Move(m_MoveSpeed * movedTime);
}

void MovePath::Update()
{
    MovePos(Engine::Time::DeltaTime());
}

void MovePath::Stop()
{
    m_IsMoving = false;
    // With no points left the loop in `Advance` ends, even when a callback stops the mover halfway
    // through it, and resuming alone does not restart it.
    m_PointCount = 0;
}

void MovePath::SetCurrPos(Vector3 pos)
{
    GetTransform()->SetPosition(pos);
    OnSetPosition(pos);
}

void MovePath::SetNextIndex(int index)
{
    m_NextIndex = index;
    OnNextIndex(index);
}

Vector3 MovePath::GetEndPos() const
{
    if (m_CtrlPoints.empty())
        return CurrPos();
    return m_MoveDir == MoveDirection::First ? m_CtrlPoints.back() : m_CtrlPoints.front();
}

Vector3 MovePath::CalcMovePoint(int index) const
{
    return m_CtrlPoints.empty() ? CurrPos() : m_CtrlPoints.at(ClampIndex(index));
}

void MovePath::OnSetPosition(Vector3 pos)
{
    // The end is known by place and not by index, so setting the position there by hand finishes
    // the move as well.
    if (m_MoveSpeed > 0 && PathWalk::IsSamePoint(pos, GetEndPos())) {
        m_IsMoveFinish = true;
        OnMoveEnd(pos);
    }
}

void MovePath::OnNextIndex(int nextIndex)
{
    m_NextPos = CalcMovePoint(nextIndex);
    PathWalk::LookAt(*GetTransform(), m_NextPos);
}

void MovePath::OnMoveEnd(Vector3 /*endPos*/)
{
    // A copy, because the callback may replace itself.
    if (const EndCallback callback = m_OnMoveEnd)
        callback(*this);
}
