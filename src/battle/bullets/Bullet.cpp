/*
 * Finds the enemies that a bullet touches and hands them to its skill. Init has to come first,
 * because Go and Row use the skill that it stores; Go then fixes the enemy camp and the heading.
 * HitStep joins the test to the result: CallOnHit reports the roles to the skill and, unless the
 * bullet penetrates, ends it.
 */
#include "battle/bullets/Bullet.h"

#include "battle/GameManager.h"
#include "battle/skills/Skill.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "framework/Global.h"
#include "player/MainPlayer.h"
#include "world/models/RoleModel.h"

#include <algorithm>

namespace Client {

namespace {

// In the battle plane; touching edges count.
void TryNpcCollision(RoleList& touched, const Engine::Bounds& bulletBox, const std::shared_ptr<Role>& npc)
{
    const Engine::Bounds box = npc->GetRoleModel()->GetBounds();
    // The distance of the centres less half of both sizes: centres 5 apart with widths of 4 and 6
    // leave a gap of 0, which is a touch.
    const Vector3 gap = glm::abs(box.center - bulletBox.center) - (box.size + bulletBox.size) * 0.5f;
    if (gap.x <= 0 && gap.y <= 0)
        touched.push_back(npc);
}

} // namespace

Quaternion Heading(Vector2 direction)
{
    return Engine::RotationZ(Global::AngleSigned({1, 0, 0}, Vector3(direction, 0), {0, 0, 1}));
}

void Bullet::Init(Skill& skill, bool recyclePool)
{
    m_Skill = skill.Hold();
    m_IsRecyclePool = recyclePool;
    m_BoxCollider = GetComponent<Engine::BoxCollider2D>();
    m_IsPenetrate = skill.IsPenetrate();
}

void Bullet::Go(Role& shooter, int, Vector3 direction, Role* target, float)
{
    m_Shooter = Weak(&shooter);
    m_EnemyCamp = shooter.EnemyCamp();
    // This can only switch penetration on, so a skill that penetrates by itself keeps it for every
    // shooter.
    if (!m_IsPenetrate && shooter.IsMainPlayer())
        m_IsPenetrate = MainPlayer::Instance()->CheckWeaponForce(m_Skill->GetWeapon(), PassiveWeaponForce::Penetrate);
    SetDirection(target && m_Skill->IsAim() ? target->GetCenterPos() - Pos() : direction);
}

void Bullet::Destroy()
{
    if (IsDestroy())
        return;
    if (m_Skill)
        m_Skill->OnBulletDestroy(*this);
    else
        Model::Destroy();
    MarkDestroyed();
}

void Bullet::SetDirection(Vector2 direction)
{
    GetTransform()->SetLocalRotation(Heading(direction));
}

const SkillReference& Bullet::Row() const
{
    return *m_Skill->SkillRef();
}

const RoleList& Bullet::Enemies() const
{
    return GameManager::Instance().GetRoles(m_EnemyCamp);
}

RoleList Bullet::TestCollision(const RoleList* ignoreNpcs) const
{
    const Engine::Bounds box = m_BoxCollider ? m_BoxCollider->GetBounds() : Engine::Bounds{Pos(), Vector3(0)};
    // Roles are collected first and hit later, so the manager's list is not being walked while the
    // skill handles the hits.
    RoleList touched;
    for (const auto& npc : Enemies())
        if (npc->IsValid() && (!ignoreNpcs || std::ranges::find(*ignoreNpcs, npc) == ignoreNpcs->end()))
            TryNpcCollision(touched, box, npc);
    return touched;
}

std::optional<RoleList> Bullet::TestPenetrateCollision(const RoleList* ignoreNpcs)
{
    RoleList touched = TestCollision(ignoreNpcs);
    if (touched.empty()) {
        // Once it touches nobody the old hits are forgotten, and a role that it meets again can be
        // hit again.
        m_HitRoles.clear();
        return std::nullopt;
    }
    if (m_IsPenetrate) {
        // The list becomes whatever is touched now, so a role drops out when the overlap ends.
        // With 7 hit before and 7 and 9 touched now, it holds 7 and 9, and just 9 is returned.
        const auto hitBefore = std::exchange(m_HitRoles, {});
        for (const auto& role : touched)
            m_HitRoles.push_back(role->UniqueId());
        std::erase_if(touched, [&](const auto& role) { return std::ranges::count(hitBefore, role->UniqueId()) > 0; });
    }
    return touched;
}

void Bullet::CallOnHit(const RoleList& targets, bool isDestroy)
{
    if (m_Skill)
        m_Skill->OnHit(Shooter().get(), *this, targets);
    if (isDestroy)
        Destroy();
}

void Bullet::HitStep()
{
    // An empty list still counts as a result: while a penetrating bullet is inside roles that it
    // has already hit, the skill is called with no targets.
    if (const auto targets = TestPenetrateCollision())
        CallOnHit(*targets, !m_IsPenetrate);
}

} // namespace Client
