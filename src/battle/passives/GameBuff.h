#pragma once

#include "battle/Entity.h"
#include "battle/passives/GameTriggerArgs.h"

#include <memory>

namespace Client {

class PassiveSkill;

// The effect of a passive skill, which owns it: an edit of the trigger's arguments.
class GameBuff : public Entity {
public:
    // Null for a kind that has no effect.
    static std::unique_ptr<GameBuff> Create(PassiveKind kind, const PassiveSkill& owner);
    GameBuff(PassiveKind kind, const PassiveSkill& owner) : m_Kind(kind), m_PSkill(owner) {}
    // Throws: an effect ends only with its passive skill.
    void Exit() override;

    PassiveKind Kind() const { return m_Kind; }
    virtual void Execute(GameTriggerArgs& args) const = 0;

protected:
    // A hundredth of what was rolled.
    float ResultValue() const;

private:
    PassiveKind m_Kind;
    const PassiveSkill& m_PSkill;
};

// The effect of one `PassiveKind`. The edits are in GameBuff.cpp.
template <PassiveKind Which>
class GameBuffOfKind final : public GameBuff {
public:
    explicit GameBuffOfKind(const PassiveSkill& owner) : GameBuff(Which, owner) {}
    void Execute(GameTriggerArgs& args) const override;
};

using GameBuffDamageMultiple = GameBuffOfKind<PassiveKind::DamageMultiple>;
using GameBuffBulletCostDescent = GameBuffOfKind<PassiveKind::BulletCostDescent>;
using GameBuffGetSBullet = GameBuffOfKind<PassiveKind::GetSBullet>;
using GameBuffGetHBullet = GameBuffOfKind<PassiveKind::GetHBullet>;
using GameBuffGetLBullet = GameBuffOfKind<PassiveKind::GetLBullet>;
using GameBuffGetRanBullet = GameBuffOfKind<PassiveKind::GetRanBullet>;
using GameBuffSettleDamageCount = GameBuffOfKind<PassiveKind::SettleDamageCount>;

} // namespace Client
