/*
 * Keeps an end position for the camera and moves toward it at a constant speed on each axis.
 * OnUpdate changes that end only when the follower is outside the margin box around the shown
 * position; otherwise the camera just finishes its way to the last one. The resets overwrite the
 * end too, so the next update does not pull the camera back to an older one.
 */
#include "world/cameras/FollowCamera2D.h"

#include "engine/core/Time.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/Fields.h"
#include "engine/services/Device.h"

void FollowCamera2D::ResetPosition(Vector3 pos)
{
    m_CameraEndPos = Vector2(pos) - MinMarginOffset;
    SetPos({m_CameraEndPos, pos.z}, true);
}

void FollowCamera2D::ResetPosition()
{
    if (!m_Follower)
        return;
    m_CameraEndPos = Vector2(m_Follower->Position()) - MinMarginOffset;
    SetPos(StepTowardEnd(m_Pos), true);
}

void FollowCamera2D::SetFollower(Engine::Transform* follower, bool adjustPos)
{
    GameCamera::SetFollower(follower, adjustPos);
    // Passing the camera's own z keeps its depth, since ResetPosition takes z from its argument.
    if (follower && adjustPos)
        ResetPosition({Vector2(follower->Position()), GetPos().z});
}

void FollowCamera2D::OnUpdate(Vector3 pos)
{
    if (m_Follower && m_IsFollowing) {
        const Vector3 follower = m_Follower->Position();
        const Vector3 min = GetMinMarginPos();
        const Vector3 max = GetMaxMarginPos();
        // The end puts the follower on the edge it crossed: with MaxMarginOffset.x at 3 and the
        // follower at 10, the camera heads for 7.
        if (follower.x > max.x)
            m_CameraEndPos.x = follower.x - MaxMarginOffset.x;
        else if (follower.x < min.x)
            m_CameraEndPos.x = follower.x - MinMarginOffset.x;
        // Height has a single resting line: leaving the box above or below aims to bring the
        // follower to its lower edge.
        if (follower.y < min.y || follower.y > max.y)
            m_CameraEndPos.y = follower.y - MinMarginOffset.y;
        pos = StepTowardEnd(pos);
    }
    GameCamera::OnUpdate(pos);
    if (Engine::Device::IsEditor())
        OnDrawGizmos();
}

void FollowCamera2D::OnDrawGizmos() const
{
    const std::array corners{GetMarginLeftTop(), GetMarginRightTop(), GetMarginRightBottom(), GetMarginLeftBottom()};
    for (std::size_t i = 0; i < corners.size(); ++i)
        Engine::Gizmos::DrawLine(corners[i], corners[(i + 1) % corners.size()]);
}

Vector3 FollowCamera2D::StepTowardEnd(Vector3 pos) const
{
    const Vector2 step = Smoothing * Engine::Time::DeltaTime();
    return {Engine::MoveTowards(pos.x, m_CameraEndPos.x, step.x), Engine::MoveTowards(pos.y, m_CameraEndPos.y, step.y),
            pos.z};
}

void FollowCamera2D::DescribeFields(Engine::FieldList& fields)
{
    GameCamera::DescribeFields(fields);
    fields("MinMarginOffset", MinMarginOffset)("MaxMarginOffset", MaxMarginOffset)("Smoothing", Smoothing);
}
