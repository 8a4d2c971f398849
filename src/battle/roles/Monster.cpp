/*
 * Builds a stage's monsters, settles the hits they take and hands out what their deaths are worth.
 * The stage's correction raises hit points once, at creation, and attack whenever a blow is
 * calculated. Hits are tested for weakness and explosion, a boss's wounds may pay hammer boxes,
 * and death settles money, missions, unlocks and loot. Hammer boxes and loot boxes both end in
 * DropBox.
 */
#include "battle/roles/Monster.h"

#include "battle/GameManager.h"
#include "battle/Stage.h"
#include "battle/skills/Skill.h"
#include "engine/core/math/Random.h"
#include "framework/Global.h"
#include "framework/tables/battle/RoleReference.h"
#include "framework/tables/battle/StageReference.h"
#include "framework/tables/items/BoxReference.h"
#include "framework/tables/items/DropReference.h"
#include "framework/tables/rules/HammerReference.h"
#include "framework/tables/rules/MiscReference.h"
#include "player/MainPlayer.h"
#include "player/items/ClientChip.h"
#include "player/items/ClientWeapon.h"
#include "player/items/ItemManager.h"
#include "player/progress/ClientHammer.h"
#include "ui/FontIndex.h"
#include "world/drops/DropEffect.h"
#include "world/models/RoleModel.h"

namespace Client {

using Framework::FontIndex;

namespace {

// For a hit on its weakness, and for an explosion.
constexpr double HeavyHitFactor = 1.5;
// A weapon with the force explodes when a roll from 0 to 99 is above this.
constexpr int ExplodeRoll = 80;
constexpr int GoldPieces = 6;
constexpr int BossGoldPieces = 20;
constexpr float BossSlowMotionSeconds = 2;

bool RollDrop(float percent)
{
    // A percent of 30 passes on rolls of 1 to 30; since the lowest roll is 1, a percent below 1
    // fails.
    return static_cast<float>(Engine::Random::Range(1, 100)) <= percent;
}

float StageStrength(const Stage* stage)
{
    return stage && stage->StageRef() ? stage->StageRef()->MonHpCorrect : 0;
}

bool Explodes(const Role* shooter, const ClientWeapon* weapon)
{
    // The order of the tests matters: the pointers are checked before they are used, and no roll
    // is made unless the main player fired.
    return weapon && shooter && shooter->IsMainPlayer() && Global::RandomGreaterThan(ExplodeRoll) &&
           MainPlayer::Instance()->CheckWeaponForce(weapon, PassiveWeaponForce::Explode);
}

} // namespace

std::shared_ptr<Monster> Monster::Create(const Stage& stage, const RoleReference& row)
{
    auto monster = Make<Monster>(stage, row);
    // Init waits until the object is complete, because virtual calls made from a base constructor
    // would not reach Monster's overrides.
    monster->Init();
    return monster;
}

Monster::Monster(const Stage& stage, const RoleReference& row)
    : Npc(RoleCamp::MonsterCamp, &row), m_Weakness(static_cast<WeaponKind>(row.CalcWeakness()))
{
    // The correction is a share added on top: at 0.5, a row with 200 hit points gives 200 + 100 =
    // 300. Without a stage row it is 0 and the row's number stands.
    const int hp = Engine::SaturatingAdd(row.Hp, Engine::ToInt(StageStrength(&stage) * static_cast<float>(row.Hp)));
    // One that was born dead could never be killed, and would hold up its stage for good.
    Role::SetHp(std::max(hp, 1), std::max(hp, 1));
}

void Monster::OnCreateModel(RoleModel* roleModel)
{
    if (m_Weakness != WeaponKind::Null)
        roleModel->CreateWeakness(Global::LoadSprite("weaknessicon", std::to_string(static_cast<int>(m_Weakness))));
}

int Monster::OnCalcAttackPoint(ClientWeapon* weapon, Skill* skill)
{
    const float base = weapon->GetAttackBasePoint();
    // The correction comes from the stage that is current when the blow is calculated, not from
    // the one passed at creation. At 0.5, a base of 40 goes into the skill as 60.
    return skill->CalcDamage(Engine::ToInt(base + base * StageStrength(GameManager::Instance().CurrentStage())));
}

void Monster::OnSettleDamage(Role* shooter, ClientWeapon* weapon, int damagePoint)
{
    // The factor is applied once at most: damage of 100 becomes 150 even when the weapon matches
    // the weakness and could explode too, since the weakness is tested first and no explosion is
    // rolled after it.
    const int heavyDamage = Engine::ToInt(damagePoint * HeavyHitFactor);
    if (weapon && m_Weakness != WeaponKind::Null && m_Weakness == weapon->GetWeaponKind())
        LoseHp(heavyDamage, FontIndex::FontCritical);
    else if (Explodes(shooter, weapon))
        LoseHp(heavyDamage, FontIndex::FontPlayerDamage);
    else
        Npc::OnSettleDamage(shooter, weapon, damagePoint);
}

void Monster::OnWound(ClientWeapon* weapon, Skill* skill, Role* enemy)
{
    Npc::OnWound(weapon, skill, enemy);
    const ClientHammer* hammer = IsBoss() ? MainPlayer::Instance()->CurrentHammer() : nullptr;
    if (!hammer)
        return;
    const HammerReference& row = *hammer->HammerRef();
    // The threshold climbs by WoundPercent with each box paid. At 0.1 the first falls when a tenth
    // of the hit points is gone and the next at two tenths. One wound pays one box at most, so
    // after a single loss of 0.35 it takes later wounds to pay the rest.
    if (1 - GetHpRate() >= m_BossDropWoundRate + row.WoundPercent) {
        m_BossDropWoundRate += row.WoundPercent;
        DropBox(row.BoxId);
    }
}

void Monster::OnDied(ClientWeapon* weapon, Skill* skill, Role* enemy)
{
    Npc::OnDied(weapon, skill, enemy);
    SetColor(Engine::Color::Gray);

    MainPlayer& player = *MainPlayer::Instance();
    if (IsBoss()) {
        if (const ClientHammer* hammer = player.CurrentHammer()) {
            // The money is read before ClearHammer, so the pointer is not used once the hammer has
            // been cleared.
            player.AddMoney(hammer->Money());
            player.ClearHammer();
        }
        GameManager::Instance().SlowGame(BossSlowMotionSeconds);
    }
    // A death is reported by kind, with a count of 1, and then by row, where the second argument
    // is the role id instead of a count.
    player.ExecuteMission(IsBoss() ? MissionKind::KillBoss : MissionKind::KillMonster, 1);
    player.ExecuteMission(MissionKind::KillMonsterId, RoleId());
    player.GetUnlockFunction().Execute(UnlockMode::KillMonsterId, RoleId());
    // The missions and unlocks above count even without a model, but loot does not fall then.
    if (!IsModelNull())
        DropLoot();
}

int Monster::GetDropMoney() const
{
    const Stage* stage = GameManager::Instance().CurrentStage();
    return Engine::SaturatingAdd(Row().DropMoney, stage ? stage->CalcDropAddedMoney(Row().DropMoney) : 0);
}

std::shared_ptr<ClientChip> Monster::GetDropChip() const
{
    return RollDrop(MiscReference::ChipDropPercent()) ? ClientChip::DropChip(MainPlayer::Instance()->StageId())
                                                      : nullptr;
}

float Monster::GetDropRecoverHP() const
{
    return RollDrop(MiscReference::DropHPPercent()) ? MiscReference::DropRecoverHPPercent() / 100.f : 0;
}

void Monster::DropGold(int money) const
{
    DropEffect::DropGold(Pos(), money, IsBoss() ? BossGoldPieces : GoldPieces);
}

void Monster::DropLoot() const
{
    DropGold(GetDropMoney());
    DropEffect::DropHp(Pos(), GetDropRecoverHP());
    if (auto chip = GetDropChip())
        DropEffect::DropChip(std::move(chip), Pos(), 1);
    for (const int boxId : DropReference::GetDropBoxIds(RoleId(), MainPlayer::Instance()->StageId()))
        DropBox(boxId);
}

void Monster::DropBox(int boxId) const
{
    int money = 0;
    const auto entries = BoxReference::DrawGift(boxId, money);
    // Nothing drawn means nothing dropped, the gold included.
    if (!entries)
        return;
    DropGold(money);
    for (const BoxReference::BoxItem& entry : *entries) {
        // Bullets and hammers have drops of their own and are sorted out before CreateItem; an
        // entry for which that returns null is skipped.
        if (entry.GetItemType() == ItemKind::Bullet)
            DropEffect::DropBullet(Pos(), entry.GetBulletKind(), entry.GetBulletCount());
        else if (entry.GetItemType() == ItemKind::Hammer)
            DropEffect::DropHammer(Pos());
        else if (auto item = ItemManager::CreateItem(entry))
            DropEffect::DropItem(std::move(item), Pos(), 1);
    }
}

} // namespace Client
