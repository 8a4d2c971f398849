/*
 * Shifts the shot into its lane, aims it if the skill asks for that, and leaves the flight to a
 * tween that tests for hits at each update and destroys the bullet at the end of its range.
 */
#include "battle/bullets/BulletLine.h"

#include "battle/roles/Role.h"
#include "framework/tables/battle/SkillReference.h"

#include <array>

namespace Client {

namespace {
constexpr std::array<float, 3> LaneSides{0, 1, -1};
// The skill's `AngleRange` is the distance between the lanes in hundredths of a unit.
constexpr float LaneUnit = 0.01f;
} // namespace

void BulletLine::Go(Role& shooter, int shootIndex, Vector3 direction, Role* target, float maxDistance)
{
    const SkillReference& row = Row();
    // Shot 4 takes lane 4 % 3 = 1, so an `AngleRange` of 50 lifts it by half a unit.
    const Vector3 lane(0, LaneSides[shootIndex % LaneSides.size()] * row.AngleRange * LaneUnit, 0);
    SetPos(Pos() + lane);
    // The lane is added to the goal as well as to the start, so aimed shots fly parallel instead
    // of meeting at the centre.
    if (target && row.IsAim)
        direction = Engine::Normalized(target->GetCenterPos() + lane - Pos());

    m_Tween = Engine::Tween::Move(*GetTransform(), Pos() + direction * maxDistance, maxDistance / row.BulletSpeed)
                  .SetEase(static_cast<Engine::Ease>(row.GetShotSpeedEase()))
                  .OnUpdate([this] { HitStep(); })
                  .OnComplete([this] { Destroy(); });
    Bullet::Go(shooter, shootIndex, direction, target, maxDistance);
}

void BulletLine::Destroy()
{
    // The tween's callbacks hold this bullet, so they must stop before it ends.
    m_Tween.Kill();
    Bullet::Destroy();
}

} // namespace Client
