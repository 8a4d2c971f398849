/*
 * Plays the mission screen from end to end with a one-kill mission and two boxes of known content,
 * checking when a box opens, what it pays and whether a claim outlives a killed process. SetUp
 * swaps the tables before it launches, so that the game starts with them, then waits for a video
 * and empties the purse, so that a balance equals what a box paid. The tests finish the mission
 * through Machine() and click a box by its scene path, finishing it before or after the screen
 * opens, since both orders have to work.
 */
#include "engine/services/Preferences.h"
#include "platform/AdsController.h"
#include "player/MainPlayer.h"
#include "player/progress/ClientMission.h"
#include "support/ScreenTest.h"

using namespace Client;

namespace {

const std::string FreeBox = "tasksheet/Everyday/blue/blue_Button";
const std::string VideoBox = "tasksheet/Everyday/yellow/yellow_Button";

// The free box holds body 22 and 100 gold, the video box body 23 and 900.
class MissionBox : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ReplaceTable("box.txt", "1 Plain 0,22,1,1 1 | 100 \n 2 Rich 0,23,1,1 1 | 900");
        ReplaceTable("task.txt", "1 0 1 0 0 0 0 0 0 1 2 Kill 1");
        LaunchAtPeace();
        ASSERT_TRUE(RunUntil([] { return AdsController::instance()->IsVideoReady(); }));
        Machine().SetMoney(0);
    }

    static void Complete() { Machine().ExecuteMission(MissionKind::KillMonster, 1); }

    void Open()
    {
        Click("mainsheet/mission/item/btn");
        RunFor(0.4);
    }
};

TEST_F(MissionBox, StaysShutUntilTheMissionIsDoneAndThenPaysThePlainBox)
{
    SkipTutorial();
    Open();
    Click(FreeBox);
    Click(VideoBox);
    EXPECT_EQ(Engine::SceneObject::Find("AdVideo"), nullptr);
    EXPECT_EQ(Machine().Money(), 0);
    // A touch beside the panel closes the screen, which is why it is opened again below.
    m_Hand.Click(Vector2(100, 400));
    EXPECT_FALSE(IsShown("tasksheet"));

    Open();
    // The mission ends while the screen is already open, so the box has to unlock without being
    // reopened.
    Complete();
    Click(FreeBox);
    EXPECT_FALSE(IsShown("tasksheet"));
    EXPECT_TRUE(Machine().MissionList().empty());
    EXPECT_EQ(Machine().Money(), 100);
    // The gold is there at once, but the body may take some seconds to reach the bag.
    EXPECT_TRUE(RunUntil([] { return Machine().BagFindEquip(22); }, 10));
}

TEST_F(MissionBox, TheRichBoxWaitsForAWholeVideo)
{
    // With the tutorial running, its mask would cover the video box once the mission is done, as
    // the last test shows.
    SkipTutorial();
    Complete();
    Open();
    Click(VideoBox);
    RunFor(1);
    // One second in, the video is not over, so closing it must leave the box unpaid and the
    // mission open for another try.
    m_Hand.Click("AdVideo/close");
    RunFor(3);
    EXPECT_EQ(Machine().Money(), 0);

    Open();
    Click(VideoBox);
    EXPECT_FALSE(IsShown("tasksheet"));
    EXPECT_TRUE(RunUntil([] { return Machine().BagFindEquip(23); }, 15));
    EXPECT_EQ(Machine().Money(), 900);
    EXPECT_TRUE(Machine().MissionList().empty());
}

TEST_F(MissionBox, AClaimedBoxIsSavedAtOnce)
{
    // The box, and its body and gold.
    const std::tuple<std::string, int, int> boxes[] = {{FreeBox, 22, 100}, {VideoBox, 23, 900}};
    for (const auto& [box, body, gold] : boxes) {
        SCOPED_TRACE(box);
        // Each round starts from an empty save, otherwise the second box would inherit the money
        // and the claimed mission of the first.
        Engine::Preferences::DeleteAll();
        LaunchAtPeace();
        SkipTutorial();
        ASSERT_TRUE(RunUntil([] { return AdsController::instance()->IsVideoReady(); }));
        Machine().SetMoney(0);
        Complete();
        Open();
        Click(box);
        ASSERT_TRUE(RunUntil([] { return Machine().Money() > 0; }, 15));
        KillProcess();

        LaunchAtPeace();
        EXPECT_TRUE(Machine().MissionList().empty()) << "claimed once";
        EXPECT_EQ(Machine().Money(), gold);
        EXPECT_TRUE(Machine().BagFindEquip(body)) << "the box's body, on its way when the game died";
    }
}

TEST_F(MissionBox, TheTutorialLeadsToThePlainBox)
{
    Complete();
    Open();
    RunFor(3);
    EXPECT_FALSE(PointerDriver::CanHit(Element(VideoBox)));
    Click(FreeBox);
    EXPECT_TRUE(Machine().GetGuide().IsFinish(GuideType::UseGiftBox));
    EXPECT_EQ(Machine().Money(), 100);
}

} // namespace
