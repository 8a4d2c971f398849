#include "battle/skills/Skill.h"

#include "battle/bullets/Bullet.h"
#include "battle/roles/Role.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "framework/pools/ObjectPoolManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/schedule/ScheduleManager.h"
#include "framework/tables/battle/BulletReference.h"
#include "framework/tables/battle/SkillReference.h"
#include "player/items/ClientWeapon.h"
#include "world/cameras/GameCamera.h"

namespace Client {

namespace {

const Vector2 HitShake(0.1f, 0.1f);
constexpr int BulletPoolSize = 2;

Engine::SceneObject* PlayEffect(const std::string& name, Vector3 pos)
{
    Engine::SceneObject* effect = Global::PlayEffect(Global::EffectsBundle, name, pos);
    Global::TestAutoDestroy(effect);
    return effect;
}

} // namespace

Skill::Skill(ClientWeapon* weapon, SkillType skillType, int skillId)
    : m_SkillRef(SkillReference::GetReference(skillId)),
      m_Weapon(weapon),
      m_SkillType(skillType),
      m_BulletRef(BulletReference::GetReference(m_SkillRef->BulletId))
{
    SetStatus(SkillStatus::CDStart);
}

std::shared_ptr<Skill> Skill::Hold()
{
    // The weapon alone would not do: it may give up the skill.
    auto both = std::make_shared<std::pair<std::shared_ptr<ClientWeapon>, std::shared_ptr<Skill>>>(Share(m_Weapon),
                                                                                                   shared_from_this());
    return {std::move(both), this};
}

int Skill::Id() const
{
    return m_SkillRef->Id;
}

float Skill::BulletSpeed() const
{
    return m_SkillRef->BulletSpeed;
}

float Skill::CDLength() const
{
    return m_SkillRef->Cooldown;
}

bool Skill::IsPenetrate() const
{
    return m_SkillRef->IsPenetrate;
}

bool Skill::IsAim() const
{
    return m_SkillRef->IsAim;
}

void Skill::SetStatus(SkillStatus status)
{
    m_Status = status;
    OnSetStatus(status);
}

void Skill::OnSetStatus(SkillStatus status)
{
    switch (status) {
    case SkillStatus::CDStart:
        m_CDDuration = m_SkillRef->Cooldown;
        m_ShootRemainCount = m_SkillRef->ShotCount;
        break;
    case SkillStatus::ShootEnd:
        m_ShootInterval = m_SkillRef->ShotInterval;
        if (--m_ShootRemainCount <= 0)
            SetStatus(SkillStatus::CDStart);
        break;
    case SkillStatus::CastEnd: SetStatus(SkillStatus::CDStart); break;
    case SkillStatus::None:
    case SkillStatus::CastBegin:
    case SkillStatus::ShootBegin: break;
    }
}

bool Skill::TryCDOkay()
{
    if (m_CDDuration <= 0)
        return true;
    m_CDDuration -= Engine::Time::DeltaTime();
    return false;
}

SkillStatus Skill::TryCasting(Role* role)
{
    if (m_CDDuration > 0)
        return m_Status;
    switch (m_Status) {
    case SkillStatus::CDStart: SetStatus(SkillStatus::CastBegin); [[fallthrough]];
    case SkillStatus::CastBegin:
    case SkillStatus::CastEnd:
        SetStatus(SkillStatus::ShootBegin);
        // A refused shot costs a whole cooldown.
        if (!Shoot(*role))
            SetStatus(SkillStatus::CastEnd);
        break;
    case SkillStatus::ShootEnd:
        if (m_ShootInterval <= 0)
            SetStatus(SkillStatus::CastBegin);
        else
            m_ShootInterval -= Engine::Time::DeltaTime();
        break;
    case SkillStatus::None:
    case SkillStatus::ShootBegin: break;
    }
    return m_Status;
}

bool Skill::Shoot(Role& shooter)
{
    if (!shooter.CheckShoot(m_Weapon) || shooter.CheckState(RoleState::StopShot))
        return false;
    shooter.SetLookAt(shooter.AttackTarget());
    Framework::ScheduleManager::Instance().StartRoutine(_StartShoot(Hold(), Weak(&shooter)));
    return true;
}

Engine::Routine Skill::_StartShoot(std::shared_ptr<Skill> skill, std::weak_ptr<Role> weakShooter)
{
    co_await Engine::NextFrame{};
    // As a routine of its own, so that even a shot that fails comes to an end here.
    if (auto shooter = weakShooter.lock(); shooter && shooter->IsValid() && shooter->CheckTargetValid())
        co_await Framework::ScheduleManager::Instance().StartRoutine(skill->Fire(std::move(shooter)));
    skill->SetStatus(SkillStatus::ShootEnd);
}

Engine::Routine Skill::Fire(std::shared_ptr<Role> shooter)
{
    const int shootIndex = m_SkillRef->ShotCount - m_ShootRemainCount;
    shooter->PlayAttackAction(IsAim());
    // Shots without a pause between them share one flash.
    if (shootIndex == 0 || m_SkillRef->ShotInterval != 0)
        PlayShotEffect(*shooter);
    co_await OnShoot(shooter.get(), shootIndex, shooter->AttackTarget());
}

void Skill::PlayShotEffect(const Role& shooter) const
{
    if (const Engine::SceneObject* flash = PlayEffect(m_BulletRef->ShotEffect, shooter.GetFirePoint(m_Weapon)))
        flash->GetTransform()->SetRotation(Heading(shooter.GetFaceDirection()));
}

Engine::SceneObject* Skill::TakeBulletObject(bool recyclePool) const
{
    const std::string& name = m_BulletRef->FlyEffect;
    if (!recyclePool)
        return Global::InstantiateGo(Global::EffectsBundle, name);

    auto& pools = Framework::ObjectPoolManager::Instance();
    auto pool = pools.GetPool(name);
    if (!pool) {
        // The pool copies the bare template: a copy of a flying bullet would bring that bullet's component along.
        const auto look =
            Framework::ResourceManager::Instance().LoadAsset<Engine::Template>(Global::EffectsBundle, name);
        if (!look)
            return nullptr;
        pool = pools.CreatePool(name, 0, BulletPoolSize, &look->Root());
        pool->KeepLoaded(look);
    }
    return pool->NextAvailableObject();
}

Bullet* Skill::CreateBullet(const Engine::ComponentType& type, Vector3 pos, bool recyclePool)
{
    Engine::SceneObject* object = TakeBulletObject(recyclePool);
    if (!object) {
        Framework::Log::ShowError(m_BulletRef->FlyEffect);
        return nullptr;
    }
    auto* bullet = static_cast<Bullet*>(object->AddComponent(type));
    bullet->SetParent(Global::GetBulletGroup(), false);
    bullet->Init(*this, recyclePool);
    bullet->SetPos(pos);
    return bullet;
}

void Skill::OnBulletDestroy(Bullet& bullet) const
{
    const auto pool =
        bullet.IsRecyclePool() ? Framework::ObjectPoolManager::Instance().GetPool(m_BulletRef->FlyEffect) : nullptr;
    if (!pool) {
        Engine::Destroy(bullet.GetSceneObject());
        return;
    }
    pool->ReturnObjectToPool(bullet.GetSceneObject());
    Engine::Destroy(&bullet);
}

void Skill::OnHit(Role* shooter, const Bullet& bullet, const RoleList& targets)
{
    if (m_SkillRef->ShakeTime > 0)
        if (GameCamera* camera = Global::GetCamera2D())
            camera->SetShake(HitShake, m_SkillRef->ShakeTime);
    if (!m_Weapon)
        return;

    PlayEffect(m_BulletRef->ExplodeEffect, bullet.Pos());
    for (const auto& target : targets)
        PlayEffect(m_BulletRef->HitEffect, target->GetCenterPos());
    if (shooter)
        shooter->OnHitTarget(m_Weapon, this, targets);
}

int Skill::CalcDamage(int attackForce) const
{
    return Engine::ToInt(m_SkillRef->DamageRate * static_cast<float>(attackForce));
}

} // namespace Client
