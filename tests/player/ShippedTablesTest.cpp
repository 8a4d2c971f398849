// The rules that the tables must respect, whatever their curves are tuned to.
#include "PlayerTest.h"

#include "battle/passives/PassiveSkillReference.h"
#include "framework/tables/battle/ChallengeReference.h"
#include "framework/tables/battle/RoleReference.h"
#include "framework/tables/battle/SkillReference.h"
#include "framework/tables/battle/StageReference.h"
#include "framework/tables/items/ChipReference.h"
#include "framework/tables/items/DropReference.h"
#include "framework/tables/items/EquipReference.h"
#include "framework/tables/items/SellReference.h"
#include "framework/tables/items/UpgradeReference.h"
#include "framework/tables/rules/HammerReference.h"
#include "framework/tables/rules/LotteryReference.h"
#include "framework/tables/rules/MiscReference.h"
#include "framework/tables/rules/MissionReference.h"
#include "framework/tables/rules/OfflineRewardReference.h"

using namespace Client;

namespace {

// Turns the boxes that a table row hands out into a question of stages: ButtonFor names the button
// an item needs, OpeningStage gives the stage where that button opens, and ExpectOpenBy compares
// it with the stage of the row.
class ShippedTablesTest : public PlayerTest {
protected:
    void SetUp() override { LoadData(); }

    // The first stage at which the function is open for a player who never repeats a stage.
    static int OpeningStage(UnlockFuncKind kind)
    {
        const auto* unlock =
            UnlockFunctionReference::Find([&](const auto& row) { return row.GetUnlockKind() == kind; });
        // Nothing locks a kind without a row, so 0 puts it before the first stage.
        if (!unlock)
            return 0;
        // Finishing 5 stages opens the function at stage 6, the next one.
        if (unlock->GetUnlockMode() == UnlockMode::FinishStage)
            return unlock->FinishStageCount + 1;
        // A kill opens it within the stage itself, so nothing is added. Some stage must list the
        // monster, as the result is dereferenced.
        return StageReference::Find([&](const StageReference& stage) {
                   return std::ranges::count(stage.MonList, unlock->KillMonsterId) > 0;
               })
            ->Id;
    }

    // Gives the button a player needs to use the item. A weapon and its ammunition share the
    // button of their kind, and equipment that is no weapon counts as a pet.
    static UnlockFuncKind ButtonFor(const BoxReference::BoxItem& entry)
    {
        switch (entry.GetItemType()) {
        case ItemKind::Chip: return UnlockFuncKind::InlayButton;
        case ItemKind::Bullet: return ClientBullet(entry.GetBulletKind()).GetUnlockFuncKind();
        case ItemKind::Hammer: return UnlockFuncKind::Null;
        case ItemKind::Equip: break;
        }
        const EquipReference* row = EquipReference::GetReference(entry.ItemId);
        return row->GetEquipType() == EquipType::Weapon ? ClientBullet(row->GetWeaponKind()).GetUnlockFuncKind()
                                                        : UnlockFuncKind::PetButton;
    }

    // A row that starts at stage 0 is held to stage 1, so a function that opens at 1 still passes
    // for it.
    static void ExpectOpenBy(int stage, const std::vector<int>& boxIds)
    {
        for (const int boxId : boxIds)
            for (const auto& entry : BoxReference::GetReference(boxId)->Items)
                EXPECT_LE(OpeningStage(ButtonFor(entry)), std::max(stage, 1)) << "box " << boxId;
    }
};

TEST_F(ShippedTablesTest, NothingIsHandedOutBeforeItsButtonOpens)
{
    // The first stage of a range is the strictest: what is open there is open for the rest. Drops
    // that begin at stage 100 or later are left out.
    for (const auto* drop : DropReference::Values())
        if (drop->StageRegion[0] < 100)
            ExpectOpenBy(drop->StageRegion[0], drop->BoxIds);
    for (const auto* hammer : HammerReference::Values())
        ExpectOpenBy(hammer->ClampStageId[0], {hammer->BoxId});
    for (const auto* wheel : LotteryReference::Values())
        ExpectOpenBy(wheel->ClampStageId[0], {wheel->DrawBoxId});
    for (const auto* offline : OfflineRewardReference::Values())
        ExpectOpenBy(offline->TweenStage[0], {offline->NormalBoxId, offline->AdvanceBoxId});
    for (const auto* challenge : ChallengeReference::Values())
        ExpectOpenBy(challenge->GetLeaveStageId(), {challenge->BoxId});
    for (const auto* mission : MissionReference::Values()) {
        // The stage condition plus the stages to clear: a mission from stage 3 that takes 2 stages
        // is held to stage 5.
        ExpectOpenBy(mission->StageCondition + mission->KillStageCount, mission->BoxIds);
        ExpectOpenBy(mission->StageCondition + mission->KillStageCount, mission->AdvBoxIds);
    }
    EXPECT_EQ(OpeningStage(UnlockFuncKind::InlayButton), 1) << "any monster may drop a chip";
}

TEST_F(ShippedTablesTest, EveryItemThatCanBeFoundCanBeMadeAndSold)
{
    std::set<std::tuple<ItemKind, int, int>> finds;
    for (const auto* box : BoxReference::Values())
        for (const auto& entry : box->Items)
            if (entry.GetItemType() == ItemKind::Equip || entry.GetItemType() == ItemKind::Chip)
                finds.emplace(entry.GetItemType(), entry.ItemId, entry.Level);
    // Chips are added beyond those in the boxes: 7 levels of 4 normal and 3 special qualities make
    // 49, and each needs a row.
    for (int level = 1; level <= 7; ++level)
        for (const auto& [type, lowest] : {std::pair(ChipType::Normal, 1), {ChipType::Special, 2}})
            for (int quality = lowest; quality <= 4; ++quality) {
                const ChipReference* row = ChipReference::FindChip(level, type, quality);
                ASSERT_TRUE(row);
                finds.emplace(ItemKind::Chip, row->Id, level);
            }

    for (const auto& [kind, id, level] : finds) {
        const auto item = ItemManager::CreateItem(kind, id, level);
        ASSERT_TRUE(item) << id;
        EXPECT_GT(item->GetPropertyCount(), 0) << id;
        EXPECT_TRUE(SellReference::FindSellReference(kind, item->GetQuality(), item->GetLevel())) << id;
        if (item->GetEquipType() == EquipType::Weapon) {
            const ClientEquip& weapon = *item->ToClientEquip();
            // Works both ways: an N weapon must cost nothing, and a weapon of another kind must
            // cost something.
            EXPECT_EQ(weapon.BulletCost() == 0, weapon.GetWeaponKind() == WeaponKind::N_WEAPON) << id;
            EXPECT_EQ(weapon.GetPropertyTotalValue(PropertyKind::ArmorPercent), 0) << id;
            EXPECT_EQ(weapon.GetPropertyTotalValue(PropertyKind::LastArmor), 0) << id;
        }
    }
}

TEST_F(ShippedTablesTest, TheRoadIsUnbrokenAndEachChallengeFollowsItsGuard)
{
    ASSERT_EQ(StageReference::Count(), 2000);
    // Id 0 needs rows in the three tables as well, but the stage lookup is skipped for it.
    for (int id = 0; id <= 2000; ++id) {
        EXPECT_TRUE(HammerReference::FindHR(id) && LotteryReference::FindLotteryReference(id) &&
                    OfflineRewardReference::FindORR(id))
            << id;
        EXPECT_TRUE(id == 0 || StageReference::GetReference(id)->GetBossMaxValue() <= 10) << id;
    }
    for (const auto* challenge : ChallengeReference::Values()) {
        // With a guard at 29 and a leave stage of 34, the challenge starts at 30 and a win returns
        // to 35, so no stage is skipped. A loss returns to 29 or earlier.
        const int guard = challenge->GetClampEndStageId();
        EXPECT_EQ(StageReference::GetReference(guard)->ChallengeId, challenge->Id);
        EXPECT_EQ(challenge->GetEnterStageId(), guard + 1);
        EXPECT_EQ(challenge->WinReturnStageId, challenge->GetLeaveStageId() + 1);
        EXPECT_LE(challenge->LoseReturnStageId, guard);
        for (int id = challenge->GetEnterStageId(); id <= challenge->GetLeaveStageId(); ++id)
            EXPECT_TRUE(MissionReference::GetMissionList(id).empty()) << "it would never be offered";
    }
}

TEST_F(ShippedTablesTest, EveryFighterCanHurtAndNoNumberNearsTheLimit)
{
    // The largest 32-bit int is about 2.1 billion, so the limit leaves a factor of 21 for whatever
    // is multiplied on top.
    constexpr float Limit = 100'000'000;
    // The correction is added to 1: a value of 4 makes five times the hit points.
    const float toughest = 1 + StageReference::GetMaxReference()->MonHpCorrect;
    for (const auto* role : RoleReference::Values()) {
        const auto weapon = ItemManager::CreateWeapon(role->DefaultWeaponId, 1);
        // A blind zone of 2 asks for a reach of more than 3.
        EXPECT_GT(weapon->GetAttackDistance(), role->BlindZone + 1) << role->Id;
        // A rate of 0.5 needs at least 2 base points to deal one whole point.
        for (const int skillId : weapon->EquipRef()->DefaultSkills)
            EXPECT_GE(SkillReference::GetReference(skillId)->DamageRate * weapon->GetAttackBasePoint(), 1) << skillId;
        if (role->DropMoney > 0)
            EXPECT_LT(static_cast<float>(role->Hp) * toughest, Limit) << role->Id;
    }
    // Only the top row is tested, which covers the others as long as the values grow with the
    // level.
    const UpgradeReference* top = UpgradeReference::GetMaxReference();
    EXPECT_LT(top->ArmorPower * static_cast<float>(RoleReference::GetReference(7)->Hp), Limit);
    EXPECT_LT(top->Cost(MiscReference::UpgradeAttackBaseCost()), Limit);
}

TEST_F(ShippedTablesTest, EveryKindOfSkillPassiveMissionAndUnlockIsUsed)
{
    // Counts the distinct kinds in the rows of a table. With several getters the results share one
    // set, so a kind found in both condition columns counts once. A kind that loses its last row
    // lowers the count.
    const auto countKinds = [](const auto& rows, auto... kindOf) {
        std::set<int> kinds;
        for (const auto* row : rows)
            (kinds.insert(static_cast<int>(std::invoke(kindOf, row))), ...);
        return kinds.size();
    };
    const auto passives = PassiveSkillReference::Values();
    EXPECT_EQ(countKinds(SkillReference::Values(), &SkillReference::GetSkillType), 10u);
    // Ten, and none.
    EXPECT_EQ(
        countKinds(passives, &PassiveSkillReference::GetConditionKind1, &PassiveSkillReference::GetConditionKind2),
        11u);
    EXPECT_EQ(countKinds(passives, &PassiveSkillReference::GetPassiveKind), 11u);
    EXPECT_EQ(countKinds(MissionReference::Values(), &MissionReference::GetMissionKind), 7u);
    EXPECT_EQ(countKinds(UnlockFunctionReference::Values(), &UnlockFunctionReference::GetUnlockKind), 8u);
}

} // namespace
