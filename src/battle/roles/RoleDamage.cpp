/*
 * Turns a hit into lost hit points, a floating number, and either a wound or a death. OnHitTarget
 * works out one attack figure and sends it through each target's passives to SettleDamage, which
 * lowers the hit points and then branches on whether the role still lives. Hit points pass through
 * SetHp, which also keeps the bar in step. A wound may push the role back and stun it for a while,
 * and a death takes a monster out of the registry before its animation plays.
 */
#include "battle/GameManager.h"
#include "battle/ai/GameActionData.h"
#include "battle/passives/GameTriggerArgs.h"
#include "battle/roles/Role.h"
#include "battle/skills/Skill.h"
#include "engine/core/math/Random.h"
#include "engine/core/text/Format.h"
#include "engine/scene/SceneObject.h"
#include "framework/Global.h"
#include "framework/schedule/ScheduleManager.h"
#include "framework/tables/battle/RoleReference.h"
#include "framework/tables/battle/SkillReference.h"
#include "framework/tables/items/EquipReference.h"
#include "player/items/ClientWeapon.h"
#include "ui/GuiCanvas.h"
#include "ui/hints/HintTextManager.h"
#include "world/bars/SpriteHPBar.h"
#include "world/models/RoleModel.h"

namespace Client {

using Framework::FontIndex;

namespace {

// A common monster's bar shows for so long after each change.
constexpr float MonsterBarSeconds = 2;
// The bars of the machine and its pets flash below this share of the maximum.
constexpr float FlashBelow = 0.5f;

// Set and cleared as a pair, 1 | 2 = 3, so a stunned role can neither walk nor shoot.
constexpr RoleState BeatenBack = RoleState::StopMove | RoleState::StopShot;

// Each number flies a little differently, so that those of one burst do not hide one another.
Framework::HintInfo RollWoundHint()
{
    const int x = Engine::Random::Range(-30, 30);
    const int y = Engine::Random::Range(90, 150);
    const float moveSeconds = Engine::Random::Range(0.12f, 0.22f);
    const float scaleSeconds = Engine::Random::Range(0.1f, 0.2f);
    return {/*fromScale=*/0.6f, /*toScale=*/1, scaleSeconds,
            Vector2(x, y),      moveSeconds,   /*fadeSeconds=*/0.1f};
}

} // namespace

// The maximum changes first, because the current value is capped by it: (50, 30) gives 30 of 30.
// There is no lower bound, and anything at or below 0 counts as dead.
void Role::SetHp(int curHp, int maxHp)
{
    if (maxHp > 0)
        m_MaxHp = maxHp;
    m_CurHp = std::min(curHp, m_MaxHp);
    if (m_HpBar)
        ShowHpOnBar();
}

void Role::ShowHpOnBar()
{
    // Callers make sure that there is a bar.
    m_HpBar->ShowHp(static_cast<float>(m_CurHp), static_cast<float>(m_MaxHp));
    // Strictly below half: 49 of 100 flashes, 50 of 100 does not. A boss gets neither flash nor
    // timer, as its bar stays up.
    if (IsPlayerCamp())
        m_HpBar->SetIsFlash(GetHpRate() < FlashBelow);
    else if (!IsBoss())
        m_HpBar->ShowDuration(MonsterBarSeconds);
}

void Role::AdjustHp(int curHp, int maxHp)
{
    // A living role given -5 ends at 1, and a dead one given 40 stays at 0. The maximum is raised
    // to at least 1, so SetHp takes it as new instead of keeping the old one.
    SetHp(IsLive() ? std::max(curHp, 1) : std::min(curHp, 0), std::max(maxHp, 1));
}

void Role::OnHitTarget(ClientWeapon* weapon, Skill* skill, const RoleList& targets)
{
    // Without components it has left the battle.
    if (GetComponentCount() == 0)
        return;
    // The attack is calculated and the Hit passives run once for all targets. Each target then
    // starts from that figure: if 20 becomes 12 through the first one's passives, the second still
    // starts at 20.
    GameTriggerArgs args;
    args.AttackPoint = OnCalcAttackPoint(weapon, skill);
    ExecuteTrigger(TriggerKind::Hit, args);
    const int attackPoint = args.AttackPoint;

    for (const auto& target : targets) {
        if (target->IsDead())
            continue;
        args.Reset();
        args.AttackPoint = attackPoint;
        target->ExecuteTrigger(TriggerKind::Damage, args);
        target->SettleDamage(weapon, skill, args.AttackPoint, this);
    }
}

void Role::SettleDamage(ClientWeapon* weapon, Skill* skill, int damagePoint, Role* enemy)
{
    if (IsDead())
        return;
    // OnDied takes a monster out of the registry and then goes on using it, so this reference
    // keeps it alive to the end.
    const auto self = shared_from_this();
    OnSettleDamage(enemy, weapon, damagePoint);
    if (IsDead())
        OnDied(weapon, skill, enemy);
    else
        OnWound(weapon, skill, enemy);
}

void Role::OnSettleDamage(Role*, ClientWeapon* weapon, int damagePoint)
{
    const FontIndex shotFont = IsPlayerCamp() ? FontIndex::FontPlayerDamage : FontIndex::FontMonDamage;
    LoseHp(damagePoint, weapon ? shotFont : FontIndex::FontBoom);
}

void Role::LoseHp(int damagePoint, FontIndex font)
{
    // Saturating, because signed overflow is undefined. A role with 30 left that takes 45 ends at
    // -15, and the number shown is the full 45.
    SetHp(Engine::SaturatingSubtract(m_CurHp, damagePoint), 0);
    ShowWoundPoint(font, damagePoint);
}

void Role::ShowWoundPoint(FontIndex font, int damagePoint) const
{
    if (!m_RoleModel)
        return;
    Framework::HintTextManager::ShowText(Gui::GuiCanvas::WorldToScreenPoint(m_RoleModel->GetDamagePos()),
                                         Engine::Format("-{0}", damagePoint), font, RollWoundHint());
}

void Role::OnWound(ClientWeapon*, Skill* skill, Role* enemy)
{
    // Stored before the event, so listeners can already ask for Enemy().
    m_Enemy = Weak(enemy);
    if (IsShowModel())
        m_RoleModel->PlayDamageAction();
    onRoleDamage(*this);

    if (!skill)
        return;
    const SkillReference& row = *skill->SkillRef();
    // A higher rate lowers the number to beat: 0.25 gives 75, and 1 gives 0. A rate of 0 skips the
    // roll.
    if (row.BeatBackRate > 0 && Global::RandomGreaterThan(Engine::ToInt((1 - row.BeatBackRate) * 100)))
        BeatBack(row.BeatBackPower);
}

// The power is both the distance and the seconds for which the role is stunned.
void Role::BeatBack(float power)
{
    // Pushes against the role's own facing, not away from the attacker. Without a model nothing
    // moves, but the stun still applies.
    SetPos(Pos() + GetReverseDirection() * power);
    SetState(BeatenBack);
    m_CurrentBeatback = Framework::ScheduleManager::Schedule([this] { UnsetState(BeatenBack); }, power);
}

void Role::OnDied(ClientWeapon* weapon, Skill*, Role* enemy)
{
    // Only monsters leave the registry. The AI pointer outlasts this, which PlayDeath below
    // depends on.
    if (IsMonster())
        GameManager::Instance().RemoveRole(*this, false);
    m_Enemy = Weak(enemy);
    Global::PlaySound(Row().DieAudioId);
    if (m_HpBar)
        m_HpBar->SetVisible(false);
    PlayDeath(weapon);
    onRoleDie(*this);
}

// The weapon that killed it may choose how it dies.
void Role::PlayDeath(const ClientWeapon* killingWeapon)
{
    const EquipReference* row = killingWeapon ? killingWeapon->EquipRef() : nullptr;
    const auto data = GameActionData::Create(row ? row->DieAnimName : std::string());
    // Comes before the model test, so that the AI enters Die even without a body.
    PlayAction(RoleAction::Die, &data);
    if (!m_RoleModel)
        return;

    Engine::SceneObject& object = *m_RoleModel->GetSceneObject();
    object.SetName(object.Name() + std::string(DeadNameSuffix));
    if (row)
        m_RoleModel->PlayDieEffect(row->DieEffectDelay, row->DieEffect, row->DieEffectOffset);
    else
        m_RoleModel->PlayDieEffect(0, "", {});
    // A name can only have come from `row`, which is why the other branch uses `row` without a
    // test.
    if (data.animName.empty())
        m_RoleModel->SetShadowOffsetDefault();
    else
        m_RoleModel->SetShadowOffset(row->DieShadowOffset);
}

} // namespace Client
