/*
 * Checks that loot still flying to the player when the game is saved reaches the next run, and is
 * counted once. The fixture replaces table rows with known amounts of gold and ammunition. Each
 * test notes the player's totals, brings loot into the air, ends the run by a quit or a kill, and
 * then compares the totals that StartAgain loads with the noted ones plus the loot.
 */
#include "engine/core/text/Format.h"
#include "framework/tables/battle/ChallengeReference.h"
#include "framework/tables/items/BoxReference.h"
#include "framework/tables/items/DropReference.h"
#include "player/progress/ClientChallenge.h"
#include "support/BattleTest.h"
#include "world/drops/DropEffect.h"

using namespace Client;

namespace {

// Every monster drops its gold and a box of gold and S ammunition. The stage after the boss's is a challenge's,
// which pays a box of its own.
class OnTheirWay : public BattleTest {
protected:
    static constexpr int BossStageId = 3;
    static constexpr int DungeonStageId = 5;
    static constexpr int ChallengeId = 1;
    static constexpr int WinStageId = 6;

    static constexpr int MonsterGold = 40;
    static constexpr int BossGold = 300;
    static constexpr int LootBoxId = 5;
    static constexpr int LootGold = 25;
    static constexpr int LootAmmunition = 30;
    static constexpr int PrizeBoxId = 6;
    static constexpr int PrizeGold = 1000;

    void AddTables() override
    {
        // The base tables come first, since the edits below change rows that must already be
        // there.
        BattleTest::AddTables();
        Edit<RoleReference>(DummyId).DropMoney = MonsterGold;
        Edit<RoleReference>(BossId).DropMoney = BossGold;
        for (int id = 1; id <= LastStageId; ++id)
            // The stage ends a moment after its last monster, long before the coins land.
            Edit<StageReference>(id).FastRefreshInterval = 0.1f;
        Edit<StageReference>(BossStageId).MonList = {BossId};
        Add<ChallengeReference>(ChallengeId, [](auto& row) {
            row.StageId = {DungeonStageId};
            row.ClampStageId = {1, 1};
            row.LoseReturnStageId = 1;
            row.WinReturnStageId = WinStageId;
            row.MapName = "OtherMap";
            row.BoxId = PrizeBoxId;
        });
        // A drop: id, role, stages, chance, boxes. A box: id, name, entries (kind, id, weight, count), draws, text,
        // gold.
        DropReference::LoadText(TableText(
            Engine::Format("1 {0} 1|{2} 100 {3} \n 2 {1} 1|{2} 100 {3}", DummyId, BossId, LastStageId, LootBoxId)));
        // With the constants filled in, box 5 holds 30 S rounds and 25 gold, and box 6 holds 1000
        // gold and 0 rounds. A won challenge therefore leaves the ammunition as it was, and a
        // change in it can be put down to the loot box.
        BoxReference::LoadText(TableText(
            Engine::Format("{0} loot 2,{1},-1,{2} 1 a|b {3} \n {4} prize 2,{1},-1,0 1 a|b {5}", LootBoxId,
                           static_cast<int>(WeaponKind::S_WEAPON), LootAmmunition, LootGold, PrizeBoxId, PrizeGold)));
    }

    static int Ammunition() { return Machine().FindBulletData(WeaponKind::S_WEAPON)->CurValue(); }

    // The next run of the same player, from what is stored.
    void StartAgain()
    {
        NewRun();
        ASSERT_TRUE(MainPlayer::Create().Start());
    }

    // Until the stage that follows `stageId` has begun.
    bool ClearStage(int stageId)
    {
        // The monsters are killed at each check, not once, so those that appear later in the stage
        // fall too. False means that 20 seconds went by on the same stage.
        return RunUntil(
            [&] {
                KillMonsters();
                return Machine().StageId() != stageId;
            },
            20);
    }
};

TEST_F(OnTheirWay, TheDropOfTheLastMonsterOfAStageSurvivesTheEndOfTheGame)
{
    const struct {
        const char* what;
        int stageId;
        int gold;
        bool isKilled; // after the next save, rather than quit
    } cases[] = {
        {"a monster, quit", 1, MonsterGold, false},
        {"a monster, killed", 1, MonsterGold, true},
        {"a boss, quit", BossStageId, BossGold, false},
        {"a boss, killed", BossStageId, BossGold, true},
    };
    for (const auto& ended : cases) {
        SCOPED_TRACE(ended.what);
        StartAt(ended.stageId);
        const int money = Machine().Money();
        const int ammunition = Ammunition();
        ASSERT_TRUE(ClearStage(ended.stageId));
        // If the coins had landed already, the rest of the case would prove nothing about loot in
        // the air.
        ASSERT_EQ(Machine().Money(), money) << "the coins are still on their way";
        // A kill gives the game no chance to save, so that case saves first. The quit is left to
        // save by itself during the step.
        if (ended.isKilled) {
            Machine().SaveData();
            KillProcess();
        } else {
            Engine::Application::Quit();
            Step();
        }

        StartAgain();
        EXPECT_EQ(Machine().StageId(), ended.stageId + 1);
        // For a monster 40 + 25 = 65 gold more, for the boss 300 + 25 = 325.
        EXPECT_EQ(Machine().Money(), money + ended.gold + LootGold);
        EXPECT_EQ(Ammunition(), ammunition + LootAmmunition);
        NewRun();
    }
}

TEST_F(OnTheirWay, AWonChallengeIsSavedWithTheDropOfItsLastMonster)
{
    StartAt(1);
    const int money = Machine().Money();
    const int ammunition = Ammunition();
    Game().CreateBattle(BattleField::Dungeon, DungeonStageId, Machine().FindChallenge(ChallengeId));
    ASSERT_TRUE(RunUntil(
        [&] {
            KillMonsters();
            return Machine().FindChallenge(ChallengeId)->IsCompleted();
        },
        20));
    // The prize of 1000 is paid at the win itself, while the monster's 40 and its box are still
    // missing.
    ASSERT_EQ(Machine().Money(), money + PrizeGold) << "the coins are still on their way";
    // The win saves by itself.
    KillProcess();

    StartAgain();
    EXPECT_TRUE(Machine().FindChallenge(ChallengeId)->IsCompleted());
    // 1000 + 40 + 25, so 1065 gold more than at the start.
    EXPECT_EQ(Machine().Money(), money + PrizeGold + MonsterGold + LootGold);
    EXPECT_EQ(Ammunition(), ammunition + LootAmmunition);
}

// Gold, ammunition and a box, each on its own way.
TEST_F(OnTheirWay, WhatIsSavedOnItsWayIsCountedOnceWhetherOrNotItLands)
{
    for (const bool lands : {false, true}) {
        SCOPED_TRACE(lands ? "landed" : "killed on its way");
        StartArena();
        const int money = Machine().Money();
        const int ammunition = Ammunition();
        const Vector3 ahead(3, 0, 0);
        DropEffect::DropGold(ahead, MonsterGold, 6);
        DropEffect::DropBullet(ahead, WeaponKind::S_WEAPON, LootAmmunition);
        DropEffect::DropBox(ahead, LootBoxId);
        // The save falls while the three drops are in the air.
        Machine().SaveData();
        if (lands) {
            RunFor(8);
            EXPECT_EQ(Machine().Money(), money + MonsterGold + LootGold);
            // 30 rounds dropped loose and 30 out of the box.
            EXPECT_EQ(Ammunition(), ammunition + 2 * LootAmmunition);
            // This save has to replace the first one's note of what was on its way. If the note
            // stayed, the next run would add the same 65 gold and 60 rounds again.
            Machine().SaveData();
        }
        KillProcess();

        StartAgain();
        EXPECT_EQ(Machine().Money(), money + MonsterGold + LootGold);
        EXPECT_EQ(Ammunition(), ammunition + 2 * LootAmmunition);
        NewRun();
    }
}

} // namespace
