/*
 * Checks when monsters arrive, where they appear and when one stage gives way to the next. Tests
 * write the monster list and group size into the stage row before the battle starts, then measure
 * the game time between changes in the number of monsters. Deaths are caused by hand, so the
 * timing depends on the stage alone.
 */
#include "battle/Battle.h"
#include "battle/Map.h"
#include "engine/core/Time.h"
#include "framework/Global.h"
#include "framework/tables/battle/DungeonReference.h"
#include "support/BattleTest.h"
#include "world/cameras/GameCamera.h"

using namespace Client;

namespace {

// Offers a start with a chosen list and a stopwatch for the next arrival.
class BattleWaves : public BattleTest {
protected:
    // The machine stays out of it: it carries no weapon.
    void StartWaves(int monsters, int groupSize)
    {
        StageReference& stage = Edit<StageReference>(1);
        stage.MonList.assign(monsters, DummyId);
        stage.GroupRefreshTimes = groupSize;
        StartAt(1);
    }

    // Seconds until the number of monsters next changes.
    double TimeToNextSpawn()
    {
        const double start = Engine::Time::Now();
        const std::size_t before = Monsters().size();
        EXPECT_TRUE(RunUntil([&] { return Monsters().size() != before; }, 20));
        return Engine::Time::Now() - start;
    }
};

// Seven monsters in groups of three come as 3, 3 and 1.
TEST_F(BattleWaves, NextGroupWaitsForTheLastDeathAndThePause)
{
    StartWaves(7, 3);
    for (int group = 0; group < 2; ++group) {
        EXPECT_NEAR(TimeToNextSpawn(), group == 0 ? 0 : GroupPause, TwoFrames);
        EXPECT_NEAR(TimeToNextSpawn(), FastInterval, TwoFrames);
        EXPECT_NEAR(TimeToNextSpawn(), FastInterval, TwoFrames);
        Kill(*Monsters()[0]);
        // Two of the three still live, so even ten seconds bring nobody new.
        RunFor(10);
        EXPECT_EQ(Monsters().size(), 2u);
        KillMonsters();
    }

    // The seventh leaves a group open, so the stage ends at the next poll and not after a pause.
    EXPECT_NEAR(TimeToNextSpawn(), GroupPause, TwoFrames);
    RunFor(10);
    EXPECT_EQ(Machine().StageId(), 1);
    KillMonsters();
    // One fast interval is enough here, far from the full wait of a closed group.
    RunFor(FastInterval + TwoFrames);
    EXPECT_EQ(Machine().StageId(), 2);
    EXPECT_EQ(Machine().MaxStageId(), 1);
}

// Two monsters fill their group, so here the pause has to pass before the stage changes; the two
// checks lie just before and just after it.
TEST_F(BattleWaves, FullLastGroupEndsTheStageAfterThePause)
{
    StartWaves(2, 2);
    RunFor(5);
    KillMonsters();
    RunFor(GroupPause - TwoFrames);
    EXPECT_EQ(Machine().StageId(), 1);
    RunFor(2 * TwoFrames);
    EXPECT_EQ(Machine().StageId(), 2);
}

TEST_F(BattleWaves, TenLiveMonstersSlowTheRestOfTheGroup)
{
    StartWaves(12, 0);
    // Stops at nine, so the tenth still comes fast and the eleventh is the first to come slowly.
    RunUntil([&] { return Monsters().size() == 9; });
    EXPECT_NEAR(TimeToNextSpawn(), FastInterval, TwoFrames);
    EXPECT_NEAR(TimeToNextSpawn(), SlowInterval, TwoFrames);
}

TEST_F(BattleWaves, DialogueHoldsUpTheFightUntilItEndsOrIsDismissed)
{
    for (const int stageId : {1, 2})
        Add<DungeonReference>(stageId, [&](auto& row) {
            row.StageId = stageId;
            row.Duration = 4;
        });
    StartWaves(1, 0);
    // The first monster is due at 7 seconds: 6.8 here and 0.2 below.
    RunFor(6.8);
    EXPECT_EQ(Machine().Pos().x, 0);
    EXPECT_EQ(Machine().GetFaceDirection().x, 1);
    EXPECT_NEAR(TimeToNextSpawn(), 0.2, TwoFrames);

    KillMonsters();
    Edit<StageReference>(2).MonList = {DummyId, DummyId};
    RunUntil([&] { return Machine().StageId() == 2; });
    // Dismisses the second dialogue. No frame runs before the next check, so the first monster
    // must arrive within this call.
    Machine().ImmediateAI();
    EXPECT_EQ(Monsters().size(), 1u);
    EXPECT_NEAR(TimeToNextSpawn(), FastInterval, TwoFrames);
}

TEST_F(BattleWaves, MonsterThatCannotBeMadeDoesNotHoldUpTheStage)
{
    // One monster has no role row, the other has a role whose model row is absent.
    constexpr int UnknownRole = 99;
    Edit<RoleReference>(GruntId).ModelId = 99;
    Edit<StageReference>(1).MonList = {UnknownRole, DummyId};
    Edit<StageReference>(2).MonList = {GruntId};
    StartAt(1);
    // Nobody is killed here, yet both stages must be left within the second.
    RunFor(1);
    EXPECT_EQ(Machine().StageId(), 3);
    EXPECT_EQ(TakeErrors("no model row 99"), 1);
}

TEST_F(BattleWaves, MonstersAppearOnTheGroundAheadOfTheView)
{
    StartArena();
    Machine().ResumeAI();
    // Walks far enough that the start of the map has dropped well behind the view.
    RunFor(60);
    ASSERT_GT(Machine().Pos().x, 150);

    const Map& map = *Game().CurrentMap();
    const float spawnX = Global::GetCamera2D()->GetPos().x + SpawnAhead;
    for (int i = 0; i < 100; ++i) {
        const Vector3 pos = map.GetMonsterRefreshPoint();
        EXPECT_NEAR(pos.x, spawnX, 5.5f);
        EXPECT_LE(std::abs(pos.y), GroundHalfHeight);
        // Depth follows height: a monster at y 3 stands at z 0.3.
        EXPECT_FLOAT_EQ(pos.z, pos.y / 10);
    }
    // Without the flag just the height is limited; with it, an x that the view has left behind is
    // pulled forward as well.
    EXPECT_EQ(map.ClampBounds({spawnX, 100, 7}, false), Vector3(spawnX, GroundHalfHeight, 7));
    EXPECT_GT(map.ClampBounds({0, 0, 0}, true).x, 50);
}

} // namespace
