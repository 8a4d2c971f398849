#include "battle/bullets/BulletLaser.h"

#include "battle/roles/Role.h"
#include "world/models/RoleModel.h"

#include <algorithm>
#include <array>

namespace Client {

namespace {
// The beam is three parallel rays, this far above and below its middle.
constexpr std::array<float, 3> RayHeights{-0.4f, 0.4f, 0};
} // namespace

void BulletLaser::Go(Role& shooter, int shootIndex, Vector3 direction, Role* target, float maxDistance)
{
    Bullet::Go(shooter, shootIndex, direction, target, maxDistance);
    if (target && target->IsLive())
        direction = target->GetCenterPos() - Pos();

    if (!HasCollider())
        CallOnHit(CastRays(Engine::Normalized(Vector3(direction.x, direction.y, 0))), false);
    else if (const RoleList touched = TestCollision(); !touched.empty())
        CallOnHit(touched, false);
}

RoleList BulletLaser::CastRays(Vector3 direction) const
{
    const Vector3 pos = Pos();
    RoleList met;
    for (const auto& role : Enemies()) {
        // A pet is in the registry before it has a model.
        if (role->IsModelNull())
            continue;
        const Engine::Bounds box = role->GetRoleModel()->GetBounds();
        const auto meetsBox = [&](float height) {
            return box.IntersectRay({{pos.x, pos.y + height, 0}, direction}).has_value();
        };
        if (std::ranges::any_of(RayHeights, meetsBox))
            met.push_back(role);
    }
    return met;
}

} // namespace Client
