/*
 * Exercises the player's progress outside battle: missions and their prize boxes, challenges,
 * unlocks, the tutorial and the ranking. The tests feed events such as kills and finished stages
 * straight into the player's objects and read back counters, signals and grants. Tables are
 * replaced before Play, because the launch reads them. Prizes travel for some seconds after a
 * claim, so the mission tests run the game on or restart it before they count.
 */
#include "PlayerTest.h"

#include "player/progress/ClientChallenge.h"
#include "player/progress/ClientMission.h"
#include "world/drops/DropEffect.h"

using namespace Client;
using testing::ElementsAre;

namespace {

// Three missions, each of another kind, that pay from the same box. Prizes counts the N weapons in
// the bag less the one that a new game starts with, so it begins at 0.
class MissionTest : public PlayerTest {
protected:
    MissionTest()
    {
        // Kill 2, reach attack level 5, hunt monster 17. The box holds 50 gold, a weapon and 30 S rounds.
        ReplaceTable("task.txt", R"(1 0 2 0 0 0 0 0 0 1 1 Kill 1
                                    2 4 0 0 0 0 5 0 0 1 1 Upgrade 1
                                    3 5 0 0 0 0 0 17 0 1 1 Hunt 1)");
        ReplaceTable("box.txt", "1 Box 0,2,-1,1|2,2,-1,30 1 | 50");
    }

    static void Claim(ClientMission* mission)
    {
        // The items are drawn before the mission leaves the list, since leaving it may release the
        // mission.
        const auto items = mission->DrawGift(true);
        Me().RemoveMisstion(mission);
        Me().OpenTaskBox(items);
    }

    // Counts the prizes that have arrived.
    static int Prizes() { return Me().BagGetEquipCount(WeaponKind::N_WEAPON) - 1; }
};

TEST_F(MissionTest, EachKindCountsInItsOwnWayAndCompletesOnce)
{
    Play();
    std::vector<int> completed;
    // The connection is kept in a variable so that it lasts as long as the test listens.
    const auto connection =
        Me().onMissionCompleted.Connect([&](auto* done) { completed.push_back(done->MissionId()); });
    // Levels replace the counter and do not add up: after 3 and 4 it stands at 4, short of 5,
    // where a sum of 7 would have completed the mission.
    for (const int level : {3, 4})
        Me().ExecuteMission(MissionKind::UpgradeAttack, level);
    // 16 and 18 are other monsters, and 17 completes mission 3 at once, ahead of mission 1.
    for (const int monster : {16, 18, 17})
        Me().ExecuteMission(MissionKind::KillMonsterId, monster);
    // The second kill completes mission 1. The third neither raises its counter above 2 nor
    // announces it again.
    for (int kill = 0; kill < 3; ++kill)
        Me().ExecuteMission(MissionKind::KillMonster, 1);

    EXPECT_THAT(completed, ElementsAre(3, 1));
    EXPECT_EQ(Me().FindMission(1)->CurValue(), 2);
    EXPECT_EQ(Me().FindMission(2)->CurValue(), 4);
}

TEST_F(MissionTest, AMissionPaysOnceEvenWhenItsStageBeginsAgain)
{
    Play();
    Me().SetMoney(0);
    // The shared pointer keeps the mission alive after the first claim has taken it off the list,
    // so that the second claim can be made on the same object.
    const auto mission = Me().GetFirstMission()->shared_from_this();
    Claim(mission.get());
    Claim(mission.get());
    ASSERT_TRUE(RunUntil([] { return Prizes() > 0; }));
    EXPECT_EQ(Prizes(), 1);
    EXPECT_EQ(Me().Money(), 50);
    // 200 rounds at the start and 30 from one box. A second payment would show as 260 rounds and
    // 100 gold.
    EXPECT_EQ(Me().FindBulletData(WeaponKind::S_WEAPON)->CurValue(), 230);

    SaveAndPlayAgain();
    ASSERT_EQ(Me().StageId(), 1);
    // The run begins at stage 1 again, yet the claimed mission does not return with it and the
    // other two remain.
    EXPECT_FALSE(Me().FindMission(1));
    EXPECT_EQ(Me().MissionList().size(), 2u);
}

TEST_F(MissionTest, ItsItemsArriveWhateverHappensWhileTheBoxOpens)
{
    Play();
    Claim(Me().GetFirstMission());
    // Half a second leaves the first box still opening when the second claim comes.
    RunFor(0.5);
    Claim(Me().GetFirstMission());
    Me().WearEquip(Give(Shipped::Bulwark));
    EXPECT_TRUE(RunUntil([] { return Prizes() == 2; }, 10));

    Claim(Me().GetFirstMission());
    // The death follows the claim at once, before its items have had a step to arrive.
    Kill();
    EXPECT_TRUE(RunUntil([] { return Prizes() == 3; }, 2));
}

TEST_F(MissionTest, ASaveKeepsItsItemsOnceWhereverTheyAreOnTheirWayButNeverOverfillsABag)
{
    Play();
    // In the box, on the ground, and arrived.
    for (int claims = 0; const double seconds : {0.5, 3.0, 8.0}) {
        Claim(Me().GetFirstMission());
        RunFor(seconds);
        SaveAndPlayAgain();
        // The count goes 1, 2, 3: each restart adds the newest prize and must not repeat those of
        // the restarts before.
        EXPECT_EQ(Prizes(), ++claims) << seconds;
    }

    // Prizes is one less than the number of N weapons, so the loop stops with a single free place.
    // Two weapons are then dropped for it.
    while (Prizes() < MainPlayer::BagEquipMaxCount - 2)
        Give(Shipped::TwinRepeater);
    for (int drop = 0; drop < 2; ++drop)
        DropEffect::DropItem(ItemManager::CreateEquip(Shipped::TwinRepeater, 1), Me().Pos(), 1);
    const int chips = Me().BagGetChipCount();
    DropEffect::DropChip(ClientChip::CreateChip(Shipped::BlueChip), Me().Pos(), 1);
    SaveAndPlayAgain();
    // One of the two weapons takes the last place and the other is given up. The chip has a bag of
    // its own and still arrives.
    EXPECT_EQ(Me().BagGetEquipCount(WeaponKind::N_WEAPON), MainPlayer::BagEquipMaxCount);
    EXPECT_EQ(Me().BagGetChipCount(), chips + 1);
}

using ProgressTest = PlayerTest;

TEST_F(ProgressTest, AChallengeOpensAtTheEndOfItsRange)
{
    Play();
    ClientChallenge* second = Me().GetNextChallenge(Me().GetCurrentChallenge());
    // The range runs from stage 30 to 100, so stage 65 gives (65 - 30) / 70 = 0.5. CanChallenge is
    // asked before each new stage is set, which covers the stages up to 99.
    for (const auto& [stage, progress] : {std::pair(30, 0.f), {65, 0.5f}, {99, 69 / 70.f}, {100, 1.f}}) {
        EXPECT_FALSE(second->CanChallenge());
        Me().SetMaxStageId(stage);
        EXPECT_FLOAT_EQ(second->GetProgress(), progress);
    }
    EXPECT_TRUE(second->CanChallenge());

    // Completing the first challenge grants a pet, moves the current one on to the second and
    // closes the first.
    Me().GetCurrentChallenge()->SetComplete(true);
    EXPECT_GT(Me().BagGetEquipCount(EquipType::Pet), 0);
    EXPECT_EQ(Me().GetCurrentChallenge(), second);
    EXPECT_FALSE(Me().GetPrevChallenge(second)->CanChallenge());
}

TEST_F(ProgressTest, UnlocksOpenOnceAndGrantTheirPlaces)
{
    // Two stages open the pet button, monster 105 a pet place, and three stages a chip hole.
    ReplaceTable("openfunction.txt", "1 1 2 0 0 \n 2 2 0 105 5 \n 3 1 3 0 6");
    Play();
    UnlockFunction& unlocks = Me().GetUnlockFunction();
    std::vector<UnlockFuncKind> opened;
    const auto connection = Me().onUnlockFunction.Connect([&](auto* entry) { opened.push_back(entry->FuncKind()); });

    unlocks.Execute(UnlockMode::FinishStage, 1);
    unlocks.Execute(UnlockMode::KillMonsterId, 104);
    EXPECT_FALSE(unlocks.CheckUnlock(UnlockFuncKind::PetButton));
    // These make five stages in all. Row 3 opens at the third although row 2 is still shut, and
    // the stages beyond that announce nothing again.
    for (int stage = 0; stage < 4; ++stage)
        unlocks.Execute(UnlockMode::FinishStage, 1);
    EXPECT_FALSE(unlocks.CheckUnlock(UnlockFuncKind::Lottery));
    unlocks.Execute(UnlockMode::KillMonsterId, 105);

    EXPECT_THAT(opened,
                ElementsAre(UnlockFuncKind::PetButton, UnlockFuncKind::AddChipHole, UnlockFuncKind::AddPetHole));
    EXPECT_EQ(Me().GetChipMaxHole(), 1);
    EXPECT_EQ(Me().GetMaxFightPetCount(), 4);
    EXPECT_TRUE(unlocks.CheckUnlock(UnlockFuncKind::Lottery)) << "a kind without a row opens with the last one";
}

TEST_F(ProgressTest, TheTutorialShowsOneStepAtATimeAndSkipsWhatIsDoneOrGone)
{
    Play();
    Guide& guide = Me().GetGuide();
    // Two of these are weapons, but they lead to a single weapon step.
    for (const int id : {Shipped::TwinRepeater, Shipped::Scattergun, Shipped::Spark, Shipped::Bulwark})
        Me().AddItemToBag(ItemManager::CreateEquip(id, 1), false);
    EXPECT_EQ(guide.Current()->guideType, GuideType::UseWeapon);

    // The pet is sold while its step is still waiting, so the tutorial goes from the weapon
    // straight to the body.
    Me().SellItem(Me().BagFindEquip(Shipped::Spark));
    guide.FinishGuide();
    EXPECT_EQ(guide.Current()->guideType, GuideType::UseBody);
    guide.FinishGuide();
    EXPECT_FALSE(guide.Current());
    EXPECT_FALSE(guide.AddGuide(GuideType::UseWeapon));

    Kill();
    // The step is accepted, but Current stays empty while the player is dead.
    EXPECT_TRUE(guide.AddGuide(GuideType::UseChallenge));
    EXPECT_FALSE(guide.Current());
}

TEST_F(ProgressTest, TheRankingFollowsTheHighestStageAmongRivalsInventedOnce)
{
    Play();
    RankingList& ranking = Me().GetRankingList();
    ranking.RefreshRank();
    const int count = ranking.Count();
    EXPECT_GE(count, 3);

    for (const auto& [stage, percent] :
         {std::pair(0, "0.10%"), {10, "12.50%"}, {100, "62.10%"}, {2000, "98.10%"}, {3000, "99.60%"}}) {
        Me().SetMaxStageId(stage);
        EXPECT_THAT(ranking.GetMyself()->GetRankText(), testing::EndsWith(percent));
    }
    // A second refresh must keep the rivals of the first. At stage 3000 the player leads them.
    ranking.RefreshRank();
    EXPECT_EQ(ranking.Count(), count);
    EXPECT_TRUE(ranking.GetSimPlayerList(0)->IsMyself());
}

} // namespace
