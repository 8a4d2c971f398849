/*
 * Eases the camera toward its follower on x and y separately, then limits it so that the view
 * stays in Bounds, and leaves placing it to GameCamera::OnUpdate.
 */
#include "world/cameras/BoundCamera2D.h"

#include "engine/core/Time.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/Fields.h"

void BoundCamera2D::ResetPosition(Vector3 pos)
{
    SetPos({Vector2(pos) + Offset, GetPos().z}, true);
}

void BoundCamera2D::SetFollower(Engine::Transform* follower, bool adjustPos)
{
    GameCamera::SetFollower(follower, adjustPos);
    if (follower && adjustPos)
        ResetPosition(follower->Position());
}

void BoundCamera2D::OnUpdate(Vector3 pos)
{
    if (!m_Follower)
        return;
    const Vector2 target = Vector2(m_Follower->Position()) + Offset;
    for (const int axis : {0, 1}) {
        // The step is a share of what is left: with Smoothing 2 and a frame of 0.1 s, a gap of 10
        // closes by 2, then by 1.6.
        if (m_IsFollowing && std::abs(pos[axis] - target[axis]) > Margin[axis])
            pos[axis] = Engine::Lerp(pos[axis], target[axis], Smoothing[axis] * Engine::Time::DeltaTime());
        if (Bounds) {
            // In a box narrower than the view the limits cross, which std::clamp does not allow.
            const float low = Bounds->GetBounds().Min()[axis] + CalcHalfSize()[axis];
            const float high = Bounds->GetBounds().Max()[axis] - CalcHalfSize()[axis];
            // When the limits cross, the low one wins: limits of 5 and 3 give 5.
            pos[axis] = std::max(low, std::min(pos[axis], high));
        }
    }
    GameCamera::OnUpdate(pos);
}

void BoundCamera2D::DescribeFields(Engine::FieldList& fields)
{
    GameCamera::DescribeFields(fields);
    fields("Margin", Margin)("Smoothing", Smoothing)("Bounds", Bounds)("Offset", Offset);
}
