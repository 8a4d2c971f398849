#pragma once

#include "battle/bullets/Bullet.h"
#include "engine/core/Event.h"
#include "framework/schedule/ScheduleTask.h"

namespace Client {

// A beam from the shooter to one target that does its damage in ticks, until its time is up or either of them dies.
// Its picture, the child "1" if there is one, is one unit long along +x and is stretched to fit.
class BulletSerial final : public Bullet {
public:
    void Go(Role& shooter, int shootIndex, Vector3 direction, Role* target, float maxDistance) override;
    void Destroy() override;

private:
    void Follow(Role& role);
    bool AreBothEndsValid() const;
    void CalcLine();
    void ScheduleDamage();
    void OnAttackDamage();
    void OnAttackEnd() { Destroy(); }

    std::weak_ptr<Role> m_Target;
    Framework::ScopedTask m_DamageTask;
    Framework::ScopedTask m_EndTask;
    Engine::Connections m_Connections;
};

} // namespace Client
