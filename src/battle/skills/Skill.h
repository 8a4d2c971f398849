#pragma once

#include "battle/Entity.h"
#include "battle/roles/RoleEnums.h"
#include "battle/skills/SkillStatus.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Math.h"
#include "engine/scene/ComponentType.h"

#include <memory>

namespace Client {

class Bullet;
class BulletReference;
class ClientWeapon;
class SkillReference;
enum class SkillType;

// One way in which a weapon fires: a cooldown, then a burst of shots, then the cooldown again.
// The weapon owns its skills, so whoever keeps a skill past a call keeps `Hold()`.
class Skill : public Entity, public std::enable_shared_from_this<Skill> {
public:
    // How far any bullet flies, in world units.
    static constexpr float BulletRange = 30;

    // Null for an unknown type, and when the skill's or its bullet's row is missing. Safe to call while the weapon
    // is being constructed.
    static std::shared_ptr<Skill> CreateSkill(ClientWeapon* weapon, SkillType skillType, int skillId);
    // Both rows must exist.
    Skill(ClientWeapon* weapon, SkillType skillType, int skillId);
    void Exit() override {}

    // A pointer that keeps both the skill and its weapon alive.
    std::shared_ptr<Skill> Hold();

    int Id() const;
    SkillType GetSkillType() const { return m_SkillType; }
    const SkillReference* SkillRef() const { return m_SkillRef; }
    ClientWeapon* GetWeapon() const { return m_Weapon; }
    float BulletSpeed() const;
    float CDLength() const;
    bool IsPenetrate() const;
    bool IsAim() const;
    int ShootRemainCount() const { return m_ShootRemainCount; }

    SkillStatus GetStatus() const { return m_Status; }
    bool CheckStatus(SkillStatus status) const { return m_Status == status; }
    void SetStatus(SkillStatus status);

    // One frame of the cooldown; true when it was already over.
    bool TryCDOkay();
    // One frame of the burst.
    SkillStatus TryCasting(Role* role);
    bool Shoot(Role& shooter);
    void PlayShotEffect(const Role& shooter) const;

    // Null when the bullet's template is missing.
    template <std::derived_from<Bullet> T>
    T* CreateBullet(Vector3 pos, bool recyclePool)
    {
        return static_cast<T*>(CreateBullet(Engine::ComponentTypeOf<T>, pos, recyclePool));
    }

    void OnBulletDestroy(Bullet& bullet) const;
    // The shooter is null when it has left the battle: the hit then shows but does no damage.
    virtual void OnHit(Role* shooter, const Bullet& bullet, const RoleList& targets);
    int CalcDamage(int attackForce) const;

protected:
    virtual void OnSetStatus(SkillStatus status);
    // Makes the bullets of one shot. The shot stays open until the routine ends; the two roles are sure to last
    // only until its first wait.
    virtual Engine::Routine OnShoot(Role* shooter, int shootIndex, Role* target) = 0;

private:
    static Engine::Routine _StartShoot(std::shared_ptr<Skill> skill, std::weak_ptr<Role> weakShooter);
    Engine::Routine Fire(std::shared_ptr<Role> shooter);
    Engine::SceneObject* TakeBulletObject(bool recyclePool) const;
    Bullet* CreateBullet(const Engine::ComponentType& type, Vector3 pos, bool recyclePool);

    const SkillReference* m_SkillRef;
    ClientWeapon* m_Weapon;
    SkillType m_SkillType;
    const BulletReference* m_BulletRef;
    float m_CDDuration = 0;
    int m_ShootRemainCount = 0;
    float m_ShootInterval = 0;
    SkillStatus m_Status = SkillStatus::None;
};

} // namespace Client
