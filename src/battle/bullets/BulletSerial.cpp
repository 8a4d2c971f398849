/*
 * Stretches a beam from the shooter's fire point to the target's centre and lays it anew whenever
 * either role reports a new position. A damage task that renews itself after each tick runs beside
 * a single task that ends the beam after the skill's duration. Destroy drops both tasks and the
 * role connections, whichever end comes first.
 */
#include "battle/bullets/BulletSerial.h"

#include "battle/roles/Role.h"
#include "battle/skills/Skill.h"
#include "engine/scene/Transform.h"
#include "framework/schedule/ScheduleManager.h"
#include "framework/tables/battle/SkillReference.h"

namespace Client {

void BulletSerial::Go(Role& shooter, int shootIndex, Vector3 direction, Role* target, float maxDistance)
{
    Bullet::Go(shooter, shootIndex, direction, target, maxDistance);
    m_Target = Weak(target);
    // The first tick comes one `ShotInterval` after the start, not at once.
    ScheduleDamage();
    m_EndTask = Framework::ScheduleManager::Schedule([this] { OnAttackEnd(); }, static_cast<float>(Row().Duration));
    Follow(shooter);
    if (target)
        Follow(*target);
    // Without a target this changes nothing, and the first damage tick ends the beam if its
    // duration has not.
    CalcLine();
}

void BulletSerial::Destroy()
{
    // The connections and tasks call back into this object, so they go before the base class ends
    // it.
    m_Connections.Clear();
    m_Target.reset();
    m_DamageTask.Kill();
    m_EndTask.Kill();
    Bullet::Destroy();
}

void BulletSerial::Follow(Role& role)
{
    m_Connections += role.onRolePosition.Connect([this](Role&) { CalcLine(); });
    m_Connections += role.onRoleDie.Connect([this](Role&) { Destroy(); });
}

// Either may also leave without dying: a pet that is sent to rest, the monsters of a battle that is left.
bool BulletSerial::AreBothEndsValid() const
{
    const auto shooter = Shooter();
    const auto target = m_Target.lock();
    return shooter && shooter->IsValid() && target && target->IsValid();
}

void BulletSerial::CalcLine()
{
    if (!AreBothEndsValid())
        return;
    const Vector3 start = Shooter()->GetFirePoint(GetSkill().GetWeapon());
    const Vector3 line = m_Target.lock()->GetCenterPos() - start;
    SetDirection(line);
    SetPos(start);
    Engine::Transform* picture = GetTransform()->Find("1");
    (picture ? picture : GetTransform())->SetLocalScale({glm::length(line), 1, 1});
}

void BulletSerial::ScheduleDamage()
{
    m_DamageTask = Framework::ScheduleManager::Schedule([this] { OnAttackDamage(); }, Row().ShotInterval);
}

void BulletSerial::OnAttackDamage()
{
    if (!AreBothEndsValid()) {
        Destroy();
        return;
    }
    CallOnHit({m_Target.lock()}, false);
    // The hit may kill the target, whose `onRoleDie` destroys the beam within the call. Scheduling
    // again then would leave an ended beam ticking.
    if (!IsDestroy())
        ScheduleDamage();
}

} // namespace Client
