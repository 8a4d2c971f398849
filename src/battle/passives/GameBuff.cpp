/*
 * Turns a passive skill's rolled result into an edit of the trigger's arguments. Create picks the
 * template instance for a kind, and its Execute, specialised here, reads the result from the
 * owning skill and writes the fields it is concerned with. A buff holds nothing that changes
 * between runs, so one object serves every trigger of its skill.
 */
#include "battle/passives/GameBuff.h"

#include "battle/passives/PassiveSkill.h"
#include "engine/core/math/Math.h"
#include "engine/core/math/Random.h"
#include "framework/enums/ItemEnums.h"

#include <stdexcept>

namespace Client {

namespace {

// This overwrites and does not add, so of several grants on the same arguments the last one
// stands.
void Grant(GameTriggerArgs& args, float count, WeaponKind kind)
{
    args.GetBulletCount = Engine::ToInt(count);
    args.GetBulletKind = kind;
}

} // namespace

// The result is a percentage here, so the table writes 2000 for a fifth more.
template <>
void GameBuffDamageMultiple::Execute(GameTriggerArgs& args) const
{
    // A result of 20 on 150 attack points adds 30. The bonus is taken from the points as they are
    // now, so a second such effect would work on 180.
    const int bonus = Engine::ToInt(ResultValue() / 100 * static_cast<float>(args.AttackPoint));
    args.AttackPoint = Engine::SaturatingAdd(args.AttackPoint, bonus);
}

// Here it is a fraction: the table writes 20 for a fifth less.
template <>
void GameBuffBulletCostDescent::Execute(GameTriggerArgs& args) const
{
    // A result of 0.2 brings a cost of 10 down to 8.
    args.BulletCost = Engine::ToInt((1 - ResultValue()) * static_cast<float>(args.BulletCost));
}

template <>
void GameBuffGetSBullet::Execute(GameTriggerArgs& args) const
{
    Grant(args, ResultValue(), WeaponKind::S_WEAPON);
}

template <>
void GameBuffGetHBullet::Execute(GameTriggerArgs& args) const
{
    Grant(args, ResultValue(), WeaponKind::H_WEAPON);
}

template <>
void GameBuffGetLBullet::Execute(GameTriggerArgs& args) const
{
    Grant(args, ResultValue(), WeaponKind::L_WEAPON);
}

// Any kind but L.
template <>
void GameBuffGetRanBullet::Execute(GameTriggerArgs& args) const
{
    // The upper bound is left out of the draw, so this leans on the enum's order: a kind numbered
    // after L would not be drawn either.
    const int kind =
        Engine::Random::Range(static_cast<int>(WeaponKind::N_WEAPON), static_cast<int>(WeaponKind::L_WEAPON));
    Grant(args, ResultValue(), static_cast<WeaponKind>(kind));
}

template <>
void GameBuffSettleDamageCount::Execute(GameTriggerArgs& args) const
{
    args.SettleDamageCount = Engine::ToInt(ResultValue());
}

std::unique_ptr<GameBuff> GameBuff::Create(PassiveKind kind, const PassiveSkill& owner)
{
    switch (kind) {
    case PassiveKind::DamageMultiple: return std::make_unique<GameBuffDamageMultiple>(owner);
    case PassiveKind::BulletCostDescent: return std::make_unique<GameBuffBulletCostDescent>(owner);
    case PassiveKind::GetSBullet: return std::make_unique<GameBuffGetSBullet>(owner);
    case PassiveKind::GetHBullet: return std::make_unique<GameBuffGetHBullet>(owner);
    case PassiveKind::GetLBullet: return std::make_unique<GameBuffGetLBullet>(owner);
    case PassiveKind::GetRanBullet: return std::make_unique<GameBuffGetRanBullet>(owner);
    case PassiveKind::SettleDamageCount: return std::make_unique<GameBuffSettleDamageCount>(owner);
    // `Null` ends here, and so do the kinds after `SettleDamageCount`.
    // PassiveSkill::ExecuteTrigger then does nothing.
    default: return nullptr;
    }
}

void GameBuff::Exit()
{
    throw std::logic_error("GameBuff::Exit is not implemented");
}

float GameBuff::ResultValue() const
{
    // Read through the reference at each run, so the skill must outlive its buff.
    return m_PSkill.ResultValue();
}

} // namespace Client
