#pragma once

#include "battle/Entity.h"
#include "battle/passives/GameTriggerArgs.h"
#include "framework/enums/ItemEnums.h"

#include <memory>

namespace Client {

class Role;

// A test that must pass for a passive skill's effect to run.
class PSCondition : public Entity {
public:
    // Null for `Null` and for an unknown kind.
    static std::unique_ptr<PSCondition> Create(PassiveCondition condition, float value);
    PSCondition(PassiveCondition condition, float value) : m_Condition(condition), m_Value(value) {}
    // Throws: a condition ends only with its passive skill.
    void Exit() override;

    PassiveCondition Condition() const { return m_Condition; }
    float Value() const { return m_Value; }
    virtual bool IsOk(Role* /*role*/, GameTriggerArgs& /*args*/) const { return true; }

private:
    PassiveCondition m_Condition;
    float m_Value;
};

// The value is greater than the role's share of its hit points: it passes while the role is hurt.
class PSConditionGreaterHp final : public PSCondition {
public:
    explicit PSConditionGreaterHp(float value) : PSCondition(PassiveCondition::GreaterHp, value) {}
    bool IsOk(Role* role, GameTriggerArgs& args) const override;
};

// The value is less than that share: it passes while the role is well.
class PSConditionLessHp final : public PSCondition {
public:
    explicit PSConditionLessHp(float value) : PSCondition(PassiveCondition::LessHp, value) {}
    bool IsOk(Role* role, GameTriggerArgs& args) const override;
};

// Passes one time fewer in a hundred than its value says.
class PSConditionRandom final : public PSCondition {
public:
    explicit PSConditionRandom(float value) : PSCondition(PassiveCondition::Random, value) {}
    bool IsOk(Role* role, GameTriggerArgs& args) const override;
};

bool UsesWeaponKind(const Role* role, WeaponKind kind);

// The weapon in use is of that kind.
template <PassiveCondition Which, WeaponKind Weapon>
class PSConditionShot final : public PSCondition {
public:
    explicit PSConditionShot(float value) : PSCondition(Which, value) {}
    bool IsOk(Role* role, GameTriggerArgs&) const override { return UsesWeaponKind(role, Weapon); }
};

using PSConditionSShot = PSConditionShot<PassiveCondition::SShot, WeaponKind::S_WEAPON>;
using PSConditionHShot = PSConditionShot<PassiveCondition::HShot, WeaponKind::H_WEAPON>;
using PSConditionLShot = PSConditionShot<PassiveCondition::LShot, WeaponKind::L_WEAPON>;
using PSConditionNShot = PSConditionShot<PassiveCondition::NShot, WeaponKind::N_WEAPON>;

// The ammunition being gained is of that kind.
template <PassiveCondition Which, WeaponKind Ammunition>
class PSConditionGetBullet final : public PSCondition {
public:
    explicit PSConditionGetBullet(float value) : PSCondition(Which, value) {}
    bool IsOk(Role*, GameTriggerArgs& args) const override { return args.BulletKind == Ammunition; }
};

using PSConditionGetSBullet = PSConditionGetBullet<PassiveCondition::GetSBullet, WeaponKind::S_WEAPON>;
using PSConditionGetHBullet = PSConditionGetBullet<PassiveCondition::GetHBullet, WeaponKind::H_WEAPON>;
using PSConditionGetLBullet = PSConditionGetBullet<PassiveCondition::GetLBullet, WeaponKind::L_WEAPON>;

} // namespace Client
