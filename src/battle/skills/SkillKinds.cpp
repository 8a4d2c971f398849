#include "battle/skills/SkillKinds.h"

#include "battle/bullets/BulletLaser.h"
#include "battle/bullets/BulletLine.h"
#include "battle/bullets/BulletLock.h"
#include "battle/bullets/BulletSerial.h"
#include "battle/bullets/HomingBullets.h"
#include "battle/bullets/SpreadingBullets.h"
#include "battle/bullets/TrackBullets.h"
#include "battle/roles/Role.h"
#include "engine/core/Time.h"
#include "engine/core/math/Random.h"
#include "framework/Global.h"
#include "framework/tables/battle/BulletReference.h"
#include "framework/tables/battle/SkillReference.h"

namespace Client {

namespace {

// The longest that a beam may hold up its skill, in seconds.
constexpr double LaserTimeLimit = 8;
constexpr double SerialTimeLimit = 20;
// Degrees to either side.
constexpr float NarrowestSpread = 10;

template <class T>
T* Load(Skill& skill, const Role& shooter)
{
    return skill.CreateBullet<T>(shooter.GetFirePoint(skill.GetWeapon()), false);
}

template <class T>
T* Launch(Skill& skill, Role& shooter, int index, Vector3 direction, Role* target)
{
    T* bullet = Load<T>(skill, shooter);
    if (bullet)
        bullet->Go(shooter, index, direction, target, Skill::BulletRange);
    return bullet;
}

// A missile finds its own direction.
template <class T>
void LaunchMissile(Skill& skill, Role& shooter, int index, Role* target, float angle, float weaken)
{
    if (T* missile = Load<T>(skill, shooter)) {
        missile->InitAngle(angle, weaken);
        missile->Go(shooter, index, Vector3(0), target, Skill::BulletRange);
    }
}

Vector3 AimOrFace(const Skill& skill, const Role& shooter, const Role& target)
{
    if (!skill.IsAim())
        return shooter.GetFaceDirection();
    return Engine::Normalized(target.GetCenterPos() - shooter.GetFirePoint(skill.GetWeapon()));
}

Engine::Routine WaitForEnd(Engine::Ref<Bullet> beam, double timeLimit)
{
    const double deadline = Engine::Time::Now() + timeLimit;
    while (beam && !beam->IsDestroy() && Engine::Time::Now() < deadline)
        co_await Engine::NextFrame{};
}

} // namespace

template <>
Engine::Routine SkillNormal::OnShoot(Role* shooter, int shootIndex, Role* target)
{
    if (SkillRef()->IsLock)
        Launch<BulletLock>(*this, *shooter, shootIndex, shooter->GetFaceDirection(), target);
    else
        Launch<BulletLine>(*this, *shooter, shootIndex, shooter->GetFaceDirection(), target);
    co_return;
}

template <>
Engine::Routine SkillLaser::OnShoot(Role* shooter, int shootIndex, Role*)
{
    const Engine::Ref<Bullet> laser =
        Launch<BulletLaser>(*this, *shooter, shootIndex, shooter->GetFaceDirection(), nullptr);
    if (laser)
        Global::TestAutoDestroy(laser->GetSceneObject());
    co_await WaitForEnd(laser, LaserTimeLimit);
    if (laser)
        laser->Destroy();
}

template <>
Engine::Routine SkillMissile::OnShoot(Role* shooter, int shootIndex, Role* target)
{
    const SkillReference& row = *SkillRef();
    const float angle =
        row.AngleRange > 0 ? Engine::Random::Range(-row.AngleRange, row.AngleRange) : BulletFollow::DefaultAngle;
    const float weaken = row.AngleWeaken > 0 ? row.AngleWeaken : angle / 2;
    LaunchMissile<BulletFollow>(*this, *shooter, shootIndex, target, angle, weaken);
    co_return;
}

template <>
Engine::Routine SkillSkyMissile::OnShoot(Role* shooter, int shootIndex, Role* target)
{
    // Upward is clockwise for a shot to the left.
    const float upward = target->Pos().x < shooter->Pos().x ? -1 : 1;
    LaunchMissile<BulletSkyFollow>(*this, *shooter, shootIndex, target, upward * std::abs(SkillRef()->AngleRange),
                                   upward * std::abs(SkillRef()->AngleWeaken));
    co_return;
}

template <>
Engine::Routine SkillSerial::OnShoot(Role* shooter, int shootIndex, Role* target)
{
    Bullet* beam = Launch<BulletSerial>(*this, *shooter, shootIndex, shooter->GetFaceDirection(), target);
    co_await WaitForEnd(beam, SerialTimeLimit);
}

template <>
Engine::Routine SkillFan::OnShoot(Role* shooter, int shootIndex, Role* target)
{
    Launch<BulletFan>(*this, *shooter, shootIndex, shooter->GetFaceDirection(), target);
    co_return;
}

template <>
Engine::Routine SkillCircle::OnShoot(Role* shooter, int, Role* target)
{
    const Vector3 direction = AimOrFace(*this, *shooter, *target);
    const int count = SkillRef()->BulletCount;
    for (int i = 0; i < count; ++i)
        if (auto* bullet = Load<BulletCircle>(*this, *shooter))
            bullet->Go(2 * Engine::Pi / static_cast<float>(count), *shooter, i, direction, target, BulletRange);
    co_return;
}

template <>
Engine::Routine SkillTriangle::OnShoot(Role* shooter, int shootIndex, Role* target)
{
    const int count = SkillRef()->BulletCount;
    if (count < 1)
        co_return;
    const Vector3 centre = AimOrFace(*this, *shooter, *target);
    if (count % 2 == 1)
        Launch<BulletTriangle>(*this, *shooter, shootIndex, centre, target);

    // Even a count of 1 gets a pair: the tables are written for that.
    const int pairs = std::max(count / 2, 1);
    const float step = std::max(SkillRef()->AngleRange, NarrowestSpread) / static_cast<float>(pairs);
    const Vector3 level = Heading(centre) * Vector3(1, 0, 0);
    for (const float side : {1.f, -1.f})
        for (int i = 1; i <= pairs; ++i)
            Launch<BulletTriangle>(*this, *shooter, shootIndex,
                                   Engine::RotationZ(side * step * static_cast<float>(i)) * level, target);
}

template <>
Engine::Routine SkillHelix::OnShoot(Role* shooter, int shootIndex, Role* target)
{
    Launch<BulletHelix>(*this, *shooter, shootIndex, AimOrFace(*this, *shooter, *target), target);
    co_return;
}

template <>
Engine::Routine SkillRound::OnShoot(Role* shooter, int, Role* target)
{
    for (int i = 0; i < SkillRef()->BulletCount; ++i)
        Launch<BulletRound>(*this, *shooter, i, shooter->GetFaceDirection(), target);
    co_return;
}

std::shared_ptr<Skill> Skill::CreateSkill(ClientWeapon* weapon, SkillType skillType, int skillId)
{
    const SkillReference* row = SkillReference::GetReference(skillId);
    if (!row || !BulletReference::GetReference(row->BulletId))
        return nullptr;
    switch (skillType) {
    case SkillType::SkillNormal: return std::make_shared<SkillNormal>(weapon, skillId);
    case SkillType::SkillLaser: return std::make_shared<SkillLaser>(weapon, skillId);
    case SkillType::SkillMissile: return std::make_shared<SkillMissile>(weapon, skillId);
    case SkillType::SkillSkyMissile: return std::make_shared<SkillSkyMissile>(weapon, skillId);
    case SkillType::SkillSerial: return std::make_shared<SkillSerial>(weapon, skillId);
    case SkillType::SkillFan: return std::make_shared<SkillFan>(weapon, skillId);
    case SkillType::SkillCircle: return std::make_shared<SkillCircle>(weapon, skillId);
    case SkillType::SkillTriangle: return std::make_shared<SkillTriangle>(weapon, skillId);
    case SkillType::SkillHelix: return std::make_shared<SkillHelix>(weapon, skillId);
    case SkillType::SkillRound: return std::make_shared<SkillRound>(weapon, skillId);
    }
    return nullptr;
}

} // namespace Client
