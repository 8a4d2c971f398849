/*
 * Plays whole battles through the game manager and checks where the machine ends up: on the normal
 * field, in a challenge dungeon, after a death, after a restart or when one battle replaces
 * another. The fixture adds a challenge that blocks the way past stage 3, and its helpers enter
 * the dungeon or kill monsters so that stage follows stage. StartAt or StartArena has to come
 * before these helpers, since they work on the running game and on the machine's own challenge
 * record.
 */
#include "battle/Battle.h"
#include "battle/Map.h"
#include "battle/Stage.h"
#include "framework/Global.h"
#include "framework/tables/battle/ChallengeReference.h"
#include "framework/tables/rules/MissionReference.h"
#include "player/progress/ClientChallenge.h"
#include "player/progress/ClientMission.h"
#include "player/progress/UnlockFunctionReference.h"
#include "support/BattleTest.h"
#include "ui/screens/challenge/SheetDungeonHint.h"
#include "ui/screens/dialogs/SheetDead.h"
#include "world/cameras/GameCamera.h"
#include "world/models/RoleModel.h"

#include <gmock/gmock.h>

using namespace Client;
using testing::ElementsAre;

namespace {

// Stage 3 is guarded by a challenge of the stages 4 and 5, with one relive.
class GameFlow : public BattleTest {
protected:
    static constexpr int ChallengeId = 1;
    static constexpr int LoseStage = 2;
    static constexpr int WinStage = 6;

    void AddTables() override
    {
        // The base rows go in first, because the next line edits the row of stage 3.
        BattleTest::AddTables();
        Edit<StageReference>(3).ChallengeId = ChallengeId;
        Add<ChallengeReference>(ChallengeId, [](auto& row) {
            row.StageId = {4, 5};
            row.ClampStageId = {1, 3};
            row.LoseReturnStageId = LoseStage;
            row.WinReturnStageId = WinStage;
            row.ReliveCount = 1;
            row.MapName = "OtherMap";
        });
    }

    // The result is dereferenced unchecked, so the machine must already hold a record of this
    // challenge.
    ClientChallenge& Challenge() { return *Machine().FindChallenge(ChallengeId); }
    void EnterDungeon() { Game().CreateBattle(BattleField::Dungeon, 4, &Challenge()); }
    BattleField Field() { return Game().CurrentBattle()->GetBattleField(); }

    // The stages that begin while every monster dies as it comes.
    std::vector<int> ClearStages(double seconds, std::size_t limit)
    {
        // If the seconds run out before the limit is reached, the list is shorter than the limit.
        // Tests that allow one stage more than they expect use this to prove that no further stage
        // begins.
        std::vector<int> begun;
        // Declared after the list its handler writes to, so the connection is destroyed before the
        // list is.
        const auto connection =
            Game().onStageBegin.Connect([&](Battle&, Stage& stage) { begun.push_back(stage.StageId()); });
        RunUntil(
            [&] {
                // Killing is part of the condition, so it is repeated at each check and also
                // catches monsters that arrive later.
                KillMonsters();
                return begun.size() >= limit;
            },
            seconds);
        return begun;
    }
};

TEST_F(GameFlow, ChallengeTurnsPlayBackUntilItIsWonAndTheChainStopsAtTheLastStage)
{
    StartAt(1);
    // Stage 1 leads to 2 and 3. As the challenge is not won, finishing 3 leads back to 2, and the
    // loop goes on until five stages have begun.
    EXPECT_THAT(ClearStages(60, 5), ElementsAre(2, 3, LoseStage, 3, LoseStage));

    EnterDungeon();
    EXPECT_EQ(Game().CurrentMap()->GetSceneObject()->Name(), "OtherMap");
    // The dungeon opens on stage 4, which is not listed. Two stages were allowed but only 5
    // begins, so nothing follows the last stage of the challenge by itself.
    EXPECT_THAT(ClearStages(20, 2), ElementsAre(5));
    EXPECT_TRUE(Challenge().IsCompleted());
    // Stages finished in the dungeon do not raise the highest stage, although 4 and 5 are greater
    // than 3.
    EXPECT_EQ(Machine().MaxStageId(), 3);
    EXPECT_EQ(Field(), BattleField::Dungeon);

    ASSERT_TRUE(SheetDungeonHint::GetSheet());
    // The won dungeon stays open until its hint is closed; only then does the game move to the win
    // stage.
    SheetDungeonHint::CloseSheet();
    Step(2);
    EXPECT_EQ(Field(), BattleField::Normal);
    EXPECT_EQ(Machine().StageId(), WinStage);
    EXPECT_THAT(ClearStages(20, 2), ElementsAre(LastStageId));
    EXPECT_EQ(Machine().MaxStageId(), LastStageId);
    EXPECT_TRUE(Machine().IsMoving());
}

TEST_F(GameFlow, DeathInADungeonUsesUpTheRelivesAndThenLosesIt)
{
    StartAt(1);
    EnterDungeon();
    RunFor(1);
    // A relive is refused while the machine lives, and the refusal must not use up the single
    // relive needed below.
    EXPECT_FALSE(Game().ReliveMainPlayer());

    Kill(Machine());
    EXPECT_TRUE(SheetDead::GetSheet());
    EXPECT_TRUE(Game().ReliveMainPlayer());
    RunFor(1);
    EXPECT_EQ(Machine().CurHp(), MachineHp);

    Kill(Machine());
    // The one relive is spent, so this refusal loses the dungeon: the machine returns to stage 2
    // with full hit points, a visible model and no death sheet.
    EXPECT_FALSE(Game().ReliveMainPlayer());
    RunFor(1);
    EXPECT_EQ(Field(), BattleField::Normal);
    EXPECT_EQ(Machine().StageId(), LoseStage);
    EXPECT_EQ(Machine().CurHp(), MachineHp);
    EXPECT_TRUE(Machine().IsShowModel());
    EXPECT_FALSE(SheetDead::GetSheet());
    EXPECT_EQ(TakeErrors("dungeon.ReliveRemainCount="), 2);

    // Entering again restores the relive count from the row.
    EnterDungeon();
    EXPECT_EQ(Challenge().ReliveRemainCount(), 1);
}

TEST_F(GameFlow, ChallengeWonWhileTheMachineIsDownCannotBeLost)
{
    StartAt(1);
    EnterDungeon();
    RunFor(1);
    // With no relives left, a death would normally lose the dungeon. Here the monsters keep dying
    // while the machine is down, so the challenge is won first and the relive is granted all the
    // same.
    Challenge().SetReliveRemainCount(0);
    Kill(Machine());
    ClearStages(10, 2);
    ASSERT_TRUE(Challenge().IsCompleted());
    EXPECT_TRUE(Game().ReliveMainPlayer());
    EXPECT_EQ(Field(), BattleField::Dungeon);
}

TEST_F(GameFlow, OnlyStagesFinishedOnTheNormalFieldCountForMissionsAndUnlocks)
{
    constexpr int MissionId = 1;
    MissionReference::LoadText(TableText("1 1 0 100 0 0 0 0 0 0 0 a 1"));
    // Thresholds 1 to 6 make the number of unlocks equal the number of finished stages that were
    // counted. The test needs four, so the spare rows would reveal a stage counted too often.
    for (int count = 1; count <= 6; ++count)
        Add<UnlockFunctionReference>(count, [count](auto& row) {
            row.Mode = static_cast<int>(UnlockMode::FinishStage);
            row.FinishStageCount = count;
            row.FunctionKind = static_cast<int>(UnlockFuncKind::Lottery);
        });
    StartAt(1);
    int unlocked = 0;
    const auto connection = Machine().GetUnlockFunction().onUnlockFunction.Connect([&](auto*) { ++unlocked; });
    const auto finished = [&] { return std::pair(Machine().FindMission(MissionId)->CurValue(), unlocked); };

    // The first stage of each battle is where it begins, not one finished.
    EXPECT_THAT(ClearStages(30, 3), ElementsAre(2, 3, LoseStage));
    // When 2, 3 and 2 have begun, the stages 1, 2 and 3 have been finished, which makes three.
    EXPECT_EQ(finished(), std::pair(3, 3));
    EnterDungeon();
    ClearStages(20, 2);
    ASSERT_TRUE(SheetDungeonHint::GetSheet());
    SheetDungeonHint::CloseSheet();
    Step(2);
    // Neither the two dungeon stages nor the return to stage 6 count. Finishing 6 below makes the
    // fourth.
    EXPECT_EQ(finished(), std::pair(3, 3));
    EXPECT_THAT(ClearStages(20, 1), ElementsAre(LastStageId));
    EXPECT_EQ(finished(), std::pair(4, 4));
}

TEST_F(GameFlow, StartResumesWhatWasSavedOrTheNearestStageThatExists)
{
    using enum BattleField;
    // A dungeon that cannot go on sends play back in front of its stages: to where its row says, or else to the
    // stage that guards them, or else to the highest stage finished.
    constexpr int LaterChallengeId = 2;
    constexpr int MaxStage = 3;
    // A guardStage of 0 leaves the stage rows alone. For example, challenge 9 has no row: with
    // stage 5 naming it as its guard, play resumes at 5, and without a guard at the highest stage,
    // 3.
    const struct {
        const char* what;
        BattleField field;
        int challengeId;
        bool isWon;
        int stageId;
        int guardStage;
        BattleField expectedField;
        int expectedStage;
    } cases[] = {
        {"normal", Normal, 0, false, 2, 0, Normal, 2},
        {"in a dungeon", Dungeon, ChallengeId, false, 5, 0, Dungeon, 5},
        {"won", Dungeon, ChallengeId, true, 5, 0, Normal, WinStage},
        {"stage gone", Normal, 0, false, 500, 0, Normal, LastStageId},
        {"dungeon stage gone", Dungeon, ChallengeId, false, -3, 0, Normal, LoseStage},
        {"joined later", Dungeon, LaterChallengeId, false, 5, 0, Dungeon, 5},
        {"challenge gone", Dungeon, 9, false, 7, 5, Normal, 5},
        {"challenge and guard gone", Dungeon, 9, false, 5, 0, Normal, MaxStage},
        {"no challenge", Dungeon, 0, false, 5, 0, Normal, MaxStage},
    };
    StartAt(1);
    Machine().SetMaxStageId(MaxStage);
    for (const auto& saved : cases) {
        Machine().SetBattleField(saved.field);
        Machine().SetChallengeId(saved.challengeId);
        Machine().SetStageId(saved.stageId);
        // Written for each case, or the win saved by the third one would carry over into those
        // after it.
        Challenge().SetComplete(saved.isWon);
        Machine().SaveData();

        // The rows are changed between NewRun and StartGame, so that the save is read against the
        // new tables.
        NewRun();
        // A challenge that a later package adds joins the record, and its dungeon goes on.
        Add<ChallengeReference>(LaterChallengeId, [](auto& row) {
            row.StageId = {5, 5};
            row.ClampStageId = {1, 3};
            row.LoseReturnStageId = 1;
            row.MapName = "OtherMap";
        });
        if (saved.guardStage)
            Edit<StageReference>(saved.guardStage).ChallengeId = saved.challengeId;
        Game().StartGame();
        EXPECT_EQ(Field(), saved.expectedField) << saved.what;
        EXPECT_EQ(Game().CurrentStage()->StageId(), saved.expectedStage) << saved.what;
    }
}

TEST_F(GameFlow, CameraWaitsAtTheEntranceOfANewBattleUntilTheMachineAppears)
{
    StartArena();
    Machine().SetPos({500, 0, 0});
    // The machine is due after one second, so the look at 0.8 seconds falls before it appears. Its
    // old position at x 500 would show up as a jump if the camera already followed it.
    Edit<RoleReference>(MachineId).BirthDelay = 1;
    EnterDungeon();
    const float entrance = Global::GetCamera2D()->GetPos().x;
    RunFor(0.8);
    EXPECT_EQ(Global::GetCamera2D()->GetPos().x, entrance);
}

TEST_F(GameFlow, NewBattleLeavesNothingOfTheOldOne)
{
    StartArena();
    const std::weak_ptr<Role> monster = Spawn(GruntId, {3, 0});
    const Engine::Ref<Map> map = Game().CurrentMap();
    RunFor(2);

    // The second of these comes while the machine is still on its way into the first.
    Edit<RoleReference>(MachineId).BirthDelay = 1;
    // The first arrival would be due at 1 second. The second battle starts at 0.5, so its arrival
    // is due at 1.5: at 1.3 the machine must still be hidden, and at 1.7 it must be visible.
    EnterDungeon();
    RunFor(0.5);
    Game().CreateBattle(BattleField::Normal, 1, nullptr);
    RunFor(0.8);
    EXPECT_FALSE(Machine().IsShowModel());
    EXPECT_TRUE(monster.expired());
    EXPECT_FALSE(map);
    RunFor(0.4);
    EXPECT_TRUE(Machine().IsShowModel());
    EXPECT_EQ(Global::GetCamera2D()->GetFollower(), Machine().GetRoleModel()->GetTransform());

    EnterDungeon();
    // Closed while the arrival is still pending; two seconds later it must not have brought the
    // machine in.
    Game().CloseBattle();
    RunFor(2);
    EXPECT_TRUE(Machine().IsModelNull());
    EXPECT_TRUE(Monsters().empty());
}

} // namespace
