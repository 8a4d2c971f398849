/*
 * Moves a transform over the samples of a curve chain. `Start` places it on one end and picks the
 * sample to aim at; `Update` turns speed and frame time into a distance, which `PathWalk::Advance`
 * spends. Arrival is noticed in `SetCurrPos`, which sets the flag and calls back.
 */
#include "demo/editor/CurveMove.h"

#include "engine/core/Time.h"
#include "world/paths/Bezier.h"

CurveMove::CurveMove(std::vector<Vector3> ctrlPoints, int smoothCount, EndCallback onMoveEnd)
    : m_CtrlPoints(std::move(ctrlPoints)), m_SmoothCount(smoothCount), m_OnMoveEnd(std::move(onMoveEnd))
{}

void CurveMove::Start(Engine::Transform* t, float moveSpeed, MoveDirection dir)
{
    if (!t || m_CtrlPoints.empty())
        return;
    // Set first, because placing the transform below writes through it.
    m_Transform = t;
    m_MoveSpeed = moveSpeed;
    m_MoveDir = dir;
    SetNextIndex(dir == MoveDirection::First ? FirstIndex() : LastIndex());
    SetCurrPos(dir == MoveDirection::First ? m_CtrlPoints.front() : m_CtrlPoints.back());
    // Comes last, since on a path whose ends coincide the placing above already counts as an
    // arrival.
    m_IsMoveFinish = false;
}

void CurveMove::Update()
{
    if (m_MoveSpeed > 0)
        Move(m_MoveSpeed * Engine::Time::DeltaTime());
}

void CurveMove::Move(float need)
{
    if (m_Transform)
        PathWalk::Advance(*this, m_MoveDir, need);
}

Vector3 CurveMove::CalcMovePoint(int index) const
{
    // The order of the limits matters for a path without curves: the last index is then -1, and
    // the outer `max` still gives 0.
    return Bezier::CalcMovePoint(m_CtrlPoints, std::max(FirstIndex(), std::min(index, LastIndex())), m_SmoothCount);
}

int CurveMove::CurveCount() const
{
    return Bezier::CalcCurveCount(m_CtrlPoints);
}

void CurveMove::SetNextIndex(int index)
{
    m_NextIndex = index;
    OnNextIndex(index);
}

void CurveMove::OnNextIndex(int nextIndex)
{
    m_NextPos = CalcMovePoint(nextIndex);
    if (m_Transform)
        PathWalk::LookAt(*m_Transform, m_NextPos);
}

void CurveMove::SetCurrPos(Vector3 pos)
{
    m_Transform->SetPosition(pos);
    // A stopped walk can be placed on the end without counting as arrived.
    if (m_MoveSpeed <= 0 || !PathWalk::IsSamePoint(pos, EndPos()))
        return;
    m_IsMoveFinish = true;
    if (m_OnMoveEnd)
        m_OnMoveEnd(*this);
}

Vector3 CurveMove::EndPos() const
{
    return m_CtrlPoints.at(m_MoveDir == MoveDirection::First ? m_CtrlPoints.size() - 1 : 0);
}
