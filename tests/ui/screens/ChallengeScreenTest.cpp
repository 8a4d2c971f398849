/*
 * Opens the challenge screen in a launched game and compares its pages, progress and rewards with
 * the reference tables. Replaced tables are read at launch, so a test swaps them before it starts
 * the game. Player progress is set directly on the machine object. The screen picks its page when
 * it opens, so tests that change what has been won must close and reopen it.
 */
#include "battle/Battle.h"
#include "battle/GameManager.h"
#include "engine/core/text/Format.h"
#include "framework/tables/battle/ChallengeReference.h"
#include "player/MainPlayer.h"
#include "player/progress/ClientChallenge.h"
#include "support/ScreenTest.h"

using namespace Client;

namespace {

const std::string Panel = "SheetChallenge/Panel/";
const std::string Info = "SheetChallenge/Info/";

class ChallengeScreen : public ScreenTest {
protected:
    void Start()
    {
        // Each call launches the game afresh, which is also how replaced tables take effect.
        LaunchAtPeace();
        SkipTutorial();
    }

    void Open()
    {
        Click("mainsheet/ChallengeButton");
        RunFor(0.6);
    }

    static const ChallengeReference& Row(int id) { return *ChallengeReference::GetReference(id); }
    static bool IsInDungeon() { return Machine().GetBattleField() == BattleField::Dungeon; }

    // A child counts only if its parents are active too, so a group on a hidden panel gives 0
    // whatever its own children are set to.
    static int ShownChildren(const std::string& path)
    {
        const auto isShown = [](const auto* child) { return child->GetSceneObject()->ActiveInHierarchy(); };
        return static_cast<int>(std::ranges::count_if(Element(path)->Children(), isShown));
    }
};

TEST_F(ChallengeScreen, PagesThroughEveryBossAndStopsAtTheEnds)
{
    Start();
    Open();
    // On the first page the left button must do nothing, or the loop would not begin at 1/7.
    Click(Panel + "leftBtn");
    for (int id = 1; id <= 7; ++id) {
        SCOPED_TRACE(id);
        const std::string boss = Panel + (id == 7 ? "boss2/" : "boss/");
        // Exactly one of the two panels is visible: the last challenge has its own, the six before
        // it share the other.
        EXPECT_NE(IsShown(Panel + "boss"), IsShown(Panel + "boss2"));
        EXPECT_EQ(TextAt(boss + "np/Page"), Engine::Format("{0}/7", id));
        EXPECT_EQ(TextAt(Panel + "title"), Row(id).Name);
        EXPECT_TRUE(IsShown(boss + "model/" + Row(id).BossIcon));
        EXPECT_EQ(ShownChildren(boss + "model"), 1);
        // The stars belong to the shared panel, which is hidden on the last page, hence 0 there.
        EXPECT_EQ(ShownChildren(Panel + "boss/starGroup"), id == 7 ? 0 : id);
        EXPECT_EQ(ShownChildren(Info + "list/Scroll View/Viewport/Content"), 3);
        EXPECT_EQ(TextAt(Panel + "Button/Text"), id == 7 ? "Entrance" : "Challenge");
        // In the last round this is a click beyond page 7, and the check after the loop shows that
        // the page stays.
        Click(Panel + "rightBtn");
    }
    EXPECT_TRUE(IsShown(Panel + "boss2"));

    // A click on the screen's own content must not close it, while one on the empty margin does.
    Click(Info + "list");
    EXPECT_TRUE(IsShown("SheetChallenge"));
    m_Hand.Click(Vector2(20, 400));
    EXPECT_FALSE(IsShown("SheetChallenge"));
}

TEST_F(ChallengeScreen, LetsThePlayerInWhenTheLastStageBeforeItEnds)
{
    ReplaceTable("world_view.txt", "");
    Launch();
    SkipTutorial();
    const int gate = Row(1).GetClampEndStageId();
    // One stage short of the gate, so the first challenge is still shut when the screen opens.
    Machine().SetMaxStageId(gate - 1);
    // The high levels let the battle be won without help, within the 300 seconds allowed below.
    Machine().SetAttackLevel(200);
    Machine().SetArmorLevel(200, true);
    GameManager::Instance().CreateBattle(BattleField::Normal, gate, nullptr);
    Open();
    // The share counts finished stages: with a gate at stage 10, for example, 9 are done and the
    // text reads 90%.
    EXPECT_EQ(TextAt(Panel + "boss/progress/Text"), Engine::Format("{0:f0}%", 100.f * (gate - 1) / gate));
    Click(Panel + "Button");
    EXPECT_FALSE(IsInDungeon());

    ASSERT_TRUE(RunUntil([&] { return Machine().MaxStageId() == gate; }, 300));
    // The screen has been open throughout the fight, so the text must have followed the progress
    // by itself.
    EXPECT_EQ(TextAt(Panel + "boss/progress/Text"), "100%");
    // The battle may or may not have brought up a prompt. If it has, it must go before the button
    // can be clicked.
    if (IsShown("SheetPrompt"))
        Click("SheetPrompt/Panel/cancel");
    Click(Panel + "Button");
    EXPECT_FALSE(IsShown("SheetChallenge"));
    EXPECT_EQ(GameManager::Instance().CurrentBattle()->GetDungeon(), Machine().FindChallenge(1));
    ASSERT_TRUE(RunUntil([] { return Machine().StageId() == Row(1).GetEnterStageId(); }, 5));
}

TEST_F(ChallengeScreen, OpensOnTheFirstUnwonChallengeOrElseTheFirst)
{
    ReplaceTable("box.txt", "");
    Start();
    // With the gate of the last challenge reached, only the won marks decide which page comes
    // first.
    Machine().SetMaxStageId(Row(7).GetClampEndStageId());
    Machine().FindChallenge(1)->SetComplete(true);
    Open();
    EXPECT_EQ(TextAt(Panel + "boss/np/Page"), "2/7");
    EXPECT_FALSE(IsShown(Panel + "boss/won"));
    // Without a table of boxes there is no reward to describe, so that part stays hidden while the
    // rest works.
    EXPECT_FALSE(IsShown("SheetChallenge/Info"));
    m_Hand.Click(Vector2(20, 400));

    // With nothing left to win the choice falls back to page 1, where the button no longer leads
    // into the dungeon.
    for (int id = 2; id <= 7; ++id)
        Machine().FindChallenge(id)->SetComplete(true);
    Open();
    EXPECT_EQ(TextAt(Panel + "boss/np/Page"), "1/7");
    EXPECT_TRUE(IsShown(Panel + "boss/won"));
    Click(Panel + "Button");
    EXPECT_FALSE(IsInDungeon());
}

TEST_F(ChallengeScreen, ShowsAnOddRewardBoxAsFarAsItCan)
{
    // The first start loads the rows whose box ids go into the replacement, the second reads the
    // replaced table.
    Start();
    ReplaceTable("box.txt", Engine::Format("{0} Odd 0,22,-1,4|0,9999,-1,1|2,2,-1,50 1 Whole 0 \n"
                                           "{1} Even 0,22,-1,4 1 Left|Right|More 0",
                                           Row(1).BoxId, Row(2).BoxId));
    Start();
    Open();
    const std::string rows = Info + "list/Scroll View/Viewport/Content";
    // A description without a bar fills the first field and leaves the second empty.
    EXPECT_EQ(TextAt(Info + "title/Desc1") + "," + TextAt(Info + "title/Desc2"), "Whole,");
    EXPECT_EQ(ShownChildren(rows), 3);
    EXPECT_EQ(TextAt(rows + "/22/Level"), "Lv.4");
    // The row named 9999 is still shown, just without a level, as is the third one.
    EXPECT_EQ(TextAt(rows + "/9999/Level") + TextAt(rows + "/2/Level"), "");

    Click(Panel + "rightBtn");
    // The text is split at the first bar only, so the rest keeps its own.
    EXPECT_EQ(TextAt(Info + "title/Desc1") + "," + TextAt(Info + "title/Desc2"), "Left,Right|More");
}

} // namespace
