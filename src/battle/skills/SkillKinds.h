#pragma once

#include "battle/skills/Skill.h"
#include "framework/enums/BattleEnums.h"

namespace Client {

// A skill that fires the pattern of one `SkillType`. The patterns are in SkillKinds.cpp.
template <SkillType Type>
class SkillOfType final : public Skill {
public:
    SkillOfType(ClientWeapon* weapon, int skillId) : Skill(weapon, Type, skillId) {}

protected:
    Engine::Routine OnShoot(Role* shooter, int shootIndex, Role* target) override;
};

// One straight bullet, or one that is locked on the target.
using SkillNormal = SkillOfType<SkillType::SkillNormal>;
// An instant beam through everything ahead. The shot lasts as long as the beam shows.
using SkillLaser = SkillOfType<SkillType::SkillLaser>;
// A homing missile that leaves at a random angle.
using SkillMissile = SkillOfType<SkillType::SkillMissile>;
// A homing missile that is lobbed.
using SkillSkyMissile = SkillOfType<SkillType::SkillSkyMissile>;
// A beam that stays on its target. The shot lasts as long as the beam.
using SkillSerial = SkillOfType<SkillType::SkillSerial>;
// One bullet that sweeps outward over the top.
using SkillFan = SkillOfType<SkillType::SkillFan>;
// A ring of bullets that travels.
using SkillCircle = SkillOfType<SkillType::SkillCircle>;
// A spread of straight bullets.
using SkillTriangle = SkillOfType<SkillType::SkillTriangle>;
// One bullet that winds round its line.
using SkillHelix = SkillOfType<SkillType::SkillHelix>;
// A ring of bullets that widens.
using SkillRound = SkillOfType<SkillType::SkillRound>;

} // namespace Client
