/*
 * Decides whether a passive skill's effect may run. Create turns a kind from the table into a test
 * object that holds its value. The tests on hit points and on the weapon in use look at the role,
 * those on gained ammunition at the trigger's arguments, and the random one at neither.
 */
#include "battle/passives/PSCondition.h"

#include "battle/roles/Role.h"
#include "framework/Global.h"
#include "player/items/ClientWeapon.h"

#include <stdexcept>

namespace Client {

std::unique_ptr<PSCondition> PSCondition::Create(PassiveCondition condition, float value)
{
    switch (condition) {
    case PassiveCondition::GreaterHp: return std::make_unique<PSConditionGreaterHp>(value);
    case PassiveCondition::LessHp: return std::make_unique<PSConditionLessHp>(value);
    case PassiveCondition::Random: return std::make_unique<PSConditionRandom>(value);
    case PassiveCondition::SShot: return std::make_unique<PSConditionSShot>(value);
    case PassiveCondition::HShot: return std::make_unique<PSConditionHShot>(value);
    case PassiveCondition::LShot: return std::make_unique<PSConditionLShot>(value);
    case PassiveCondition::NShot: return std::make_unique<PSConditionNShot>(value);
    case PassiveCondition::GetSBullet: return std::make_unique<PSConditionGetSBullet>(value);
    case PassiveCondition::GetHBullet: return std::make_unique<PSConditionGetHBullet>(value);
    case PassiveCondition::GetLBullet: return std::make_unique<PSConditionGetLBullet>(value);
    case PassiveCondition::Null: break;
    }
    // PassiveSkill::IsOk counts a missing condition as passed.
    return nullptr;
}

void PSCondition::Exit()
{
    throw std::logic_error("PSCondition::Exit is not implemented");
}

bool PSConditionGreaterHp::IsOk(Role* role, GameTriggerArgs&) const
{
    // Strict, like its opposite below, so a role exactly at the value passes neither. Both need a
    // role that is not null.
    return Value() > role->GetHpRate();
}

bool PSConditionLessHp::IsOk(Role* role, GameTriggerArgs&) const
{
    return Value() < role->GetHpRate();
}

bool PSConditionRandom::IsOk(Role*, GameTriggerArgs&) const
{
    // A value of 30 asks for a roll above 70.
    return Global::RandomGreaterThan(Engine::SaturatingSubtract(100, Engine::ToInt(Value())));
}

bool UsesWeaponKind(const Role* role, WeaponKind kind)
{
    // A role without a weapon fails for every kind, `N_WEAPON` included.
    return role->GetWeapon() && role->GetWeapon()->GetWeaponKind() == kind;
}

} // namespace Client
