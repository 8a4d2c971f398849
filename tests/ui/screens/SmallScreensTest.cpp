/*
 * Drives the smaller screens, among them death, offline supplies, the win screen, awards, prompts
 * and the stage banner, and checks what closing them does to the player. Many tests are tables of
 * ways to close a screen, each a name and a function, run in turn through the same checks. Where a
 * reward must be saved at once, the process is killed right after the payment and launched again,
 * and what the new run holds is compared with what was paid. The offline tests let hours pass by
 * moving the start date in m_Settings between two launches.
 */
#include "battle/GameManager.h"
#include "engine/Runtime.h"
#include "engine/canvas/graphics/Text.h"
#include "framework/tables/battle/ChallengeReference.h"
#include "framework/tables/battle/DungeonReference.h"
#include "framework/tables/items/BoxReference.h"
#include "framework/tables/rules/OfflineRewardReference.h"
#include "platform/AdsController.h"
#include "player/MainPlayer.h"
#include "player/items/ClientEquip.h"
#include "player/items/ItemManager.h"
#include "player/progress/ClientChallenge.h"
#include "support/ScreenTest.h"
#include "ui/screens/challenge/SheetDungeonHint.h"
#include "ui/screens/dialogs/SheetOffline.h"
#include "ui/screens/dialogs/SheetPrompt.h"
#include "ui/screens/dialogs/SheetShowAward.h"
#include "ui/screens/main/SheetStage.h"

using namespace Client;

namespace {

class SmallScreens : public ScreenTest {
protected:
    // A hundred times the full health leaves no doubt about the outcome, even if part of the
    // damage is absorbed. The null says that nobody dealt it.
    static void Die() { Machine().SettleDamage(Machine().MaxHp() * 100, nullptr); }

    // Waits for the sheet and asserts that it is up. A failed assertion ends this helper alone,
    // and the calling test goes on.
    void OpenWinScreen(std::function<void()> action, int challengeId = 1)
    {
        SheetDungeonHint::OpenSheet(0.5f, std::move(action), ChallengeReference::GetReference(challengeId));
        RunFor(0.6);
        ASSERT_TRUE(IsShown("sheetdungeonhint"));
    }

    void ComeBackAfterHours(int hours)
    {
        LaunchAtPeace();
        SkipTutorial();
        // Saved before the clock jumps, so that the second launch finds a game that was left at
        // the old date.
        Machine().SaveData();
        // The five minutes put the absence clearly past the full hour: 2 asks for 2 hours and 5
        // minutes and counts as 2. The date moves on from its last value, so repeated calls in a
        // loop keep going forward.
        m_Settings.startDate = *m_Settings.startDate + std::chrono::hours(hours) + std::chrono::minutes(5);
        LaunchAtPeace();
    }
};

TEST_F(SmallScreens, DeathCountsDownAndThenRevivesByItself)
{
    m_Settings.reachability = Engine::Reachability::NotReachable;
    LaunchAtPeace();
    Die();
    RunFor(0.8);
    EXPECT_EQ(TextAt("SheetDead/Panel/CountDown"), "60");

    // Without a network the button answers with a prompt and does not revive.
    Click("SheetDead/Panel/ReliveBtn");
    EXPECT_EQ(TextAt("SheetPrompt/Panel/Desc"), "You need to connect to the network");
    Click("SheetPrompt/Panel/confirm");
    // A touch beside the panel must not dismiss this screen, whose countdown is read again below.
    m_Hand.Click(Vector2(200, 300));
    // The display reaches 0 some time before the revival: about 69 seconds after death the player
    // is still dead, and then gets up within the next five.
    RunFor(68);
    EXPECT_EQ(TextAt("SheetDead/Panel/CountDown"), "0");
    EXPECT_TRUE(Machine().IsDead());

    EXPECT_TRUE(RunUntil([] { return Machine().IsLive(); }, 5));
    EXPECT_FALSE(IsShown("SheetDead"));
}

TEST_F(SmallScreens, AFreeRevivalCancelsTheAutomaticOne)
{
    LaunchAtPeace();
    Die();
    // By the test above the automatic revival comes some 69 to 74 seconds after death, so it is
    // still pending now. Were it left running after the button is used, it would strike within the
    // 15 seconds waited after the second death.
    RunFor(61);
    Click("SheetDead/Panel/ReliveBtn");
    ASSERT_TRUE(RunUntil([] { return Machine().IsLive(); }, 3));

    Die();
    RunFor(15);
    EXPECT_TRUE(Machine().IsDead());
    EXPECT_TRUE(IsShown("SheetDead"));
}

TEST_F(SmallScreens, OfflineSuppliesOutlastAVideoThatCannotBeShown)
{
    m_Settings.reachability = Engine::Reachability::NotReachable;
    ComeBackAfterHours(2);
    const int money = Machine().Money();
    EXPECT_NE(TextAt("sheetoffline/Panel/Desc").find("2 hour"), std::string::npos);

    // The second button wants a video. Without a network it brings up a prompt, pays nothing and
    // leaves the screen open, so the first button can still pay.
    Click("sheetoffline/Panel/btn2");
    Click("SheetPrompt/Panel/confirm");
    EXPECT_EQ(Machine().Money(), money);

    Click("sheetoffline/Panel/btn1");
    EXPECT_GT(Machine().Money(), money);
    EXPECT_FALSE(IsShown("sheetoffline"));
}

TEST_F(SmallScreens, OfflineSuppliesArePaidOnceUnlessThePlayerDeclinesThemOrTheRunEnds)
{
    // What the way pays in plain boxes an hour, and whether the next start offers the hours again.
    const std::tuple<const char*, std::function<void()>, int, bool> ways[] = {
        {"taken", [this] { Click("sheetoffline/Panel/btn1"); }, 1, false},
        {"declined", [this] { Click("sheetoffline/Panel/close"); }, 0, false},
        {"death", Die, 1, false},
        {"quitting",
         [this] {
             // Quitting gives the game a frame to shut down in, unlike the kill below. In both
             // cases the player has decided nothing, so the hours stay on offer.
             Engine::Application::Quit();
             Step();
             LaunchAtPeace();
         },
         0, true},
        {"killed",
         [this] {
             KillProcess();
             LaunchAtPeace();
         },
         0, true}};
    for (const auto& [name, close, boxes, isOfferedAgain] : ways) {
        SCOPED_TRACE(name);
        ComeBackAfterHours(1);
        const int money = Machine().Money();
        const int hours = Machine().GetOfflineData().CurrentHours();
        const auto* row = OfflineRewardReference::FindORR(Machine().MaxStageId());
        const int boxMoney = BoxReference::GetReference(row->NormalBoxId)->Money;
        // Were the hours or the box's gold zero, each way would appear to pay nothing and the sums
        // below would prove little.
        ASSERT_TRUE(IsShown("sheetoffline") && hours > 0 && boxMoney > 0);
        // A save while the screen is open.
        RunFor(3.5);
        close();
        RunFor(0.2);
        EXPECT_EQ(IsShown("sheetoffline"), isOfferedAgain);
        // With 1 hour and a box of 50 gold, taking the supplies or dying adds 50, while the other
        // ways add 0.
        EXPECT_EQ(Machine().Money() - money, boxes * hours * boxMoney);

        // Leaves time for another save, which must neither bring back a settled offer nor lose an
        // open one.
        RunFor(3.5);
        KillProcess();
        LaunchAtPeace();
        EXPECT_EQ(IsShown("sheetoffline"), isOfferedAgain) << "after a kill as well";
        // Settles an offer that is still open, so that the next round does not start with it.
        if (isOfferedAgain)
            Click("sheetoffline/Panel/btn1");
    }
}

TEST_F(SmallScreens, OfflineSuppliesAreSavedTheMomentTheyArePaid)
{
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"plain", [this] { Click("sheetoffline/Panel/btn1"); }},
        {"doubled", [this] {
             // The doubled supplies are paid after a video, so one has to be loaded before the
             // click.
             ASSERT_TRUE(RunUntil([] { return AdsController::instance()->IsVideoReady(); }));
             Click("sheetoffline/Panel/btn2");
         }}};
    for (const auto& [name, take] : ways) {
        SCOPED_TRACE(name);
        ComeBackAfterHours(2);
        const int money = Machine().Money();
        take();
        ASSERT_TRUE(RunUntil([money] { return Machine().Money() > money; }, 10));
        // Money and bag are read as soon as the payment shows, and the kill follows without
        // another frame. The relaunched game can therefore match them just when the payment itself
        // was saved.
        const int paid = Machine().Money();
        const auto bag = Machine().EquipBag().size();
        KillProcess();

        LaunchAtPeace();
        EXPECT_FALSE(IsShown("sheetoffline")) << "not offered to be drawn again";
        EXPECT_EQ(Machine().Money(), paid);
        EXPECT_EQ(Machine().EquipBag().size(), bag);
    }
}

TEST_F(SmallScreens, TheChallengeTutorialWaitsForTheOfflineScreen)
{
    LaunchAtPeace();
    Machine().SetMaxStageId(ChallengeReference::GetReference(1)->GetClampEndStageId());
    SheetOffline::OpenSheet();
    // This toggle comes while the offline screen is open and must not use up the tutorial. The
    // same toggle after the screen has closed has to bring the guide up.
    GameManager::Instance().ToggleStage(1);
    Click("sheetoffline/Panel/close");

    GameManager::Instance().ToggleStage(1);
    EXPECT_TRUE(IsShown("SheetGuide"));
}

TEST_F(SmallScreens, TheWinScreenActsOnceHoweverItCloses)
{
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"its button", [this] { Click("sheetdungeonhint/Panel/close"); }},
        {"a touch on the battle",
         [this] {
             // The sheet's own image stops taking touches, so the click below goes through to the
             // battle behind it.
             SheetDungeonHint::GetSheet()->GetComponent<Engine::Image>()->SetRaycastTarget(false);
             m_Hand.Click(Vector2(100, 350));
         }},
        {"another screen", [] { SheetOffline::OpenSheet(); }},
        {"a tutorial step", [] { Machine().GetGuide().AddGuide(GuideType::UseChallenge); }},
        {"death", Die}};
    for (const auto& [name, close] : ways) {
        LaunchAtPeace();
        int runs = 0;
        // This screen is replaced by the next one, and its action must not run. It adds 100 and
        // not 1, so a stray call would make the count 101, while a double call of the second
        // action would make it 2.
        SheetDungeonHint::OpenSheet(0.2f, [&] { runs += 100; }, ChallengeReference::GetReference(1));
        OpenWinScreen([&] { ++runs; });
        close();
        RunFor(1);
        EXPECT_FALSE(IsShown("sheetdungeonhint")) << name;
        EXPECT_EQ(runs, 1) << name;
    }

    // Stopping the game also takes the screen away, but here its action has to stay unused, in
    // contrast to the ways above.
    OpenWinScreen([] { ADD_FAILURE() << "a battle must not begin while the game shuts down"; });
    Stop();
}

TEST_F(SmallScreens, AWonChallengeLeadsBackToTheFieldEvenWhenItsScreenIsPushedAside)
{
    LaunchAtPeace();
    SkipTutorial();
    const ChallengeReference& row = *ChallengeReference::GetReference(1);
    GameManager& game = GameManager::Instance();
    game.CreateBattle(BattleField::Dungeon, row.GetLeaveStageId(), Machine().FindChallenge(row.Id));
    // The condition is tried again and again, so monsters that appear later are killed too, until
    // the win screen comes up.
    ASSERT_TRUE(RunUntil([&] {
        game.ForeachRoleList(RoleCamp::MonsterCamp,
                             [](Role& monster) { monster.SettleDamage(monster.MaxHp(), &Machine()); });
        return IsShown("sheetdungeonhint");
    }));

    // Closes the sheet from outside, past its own button. The way back to the field must not
    // depend on that button.
    SheetManager::CloseSheet(SheetLevel::Two, true);
    RunFor(3);
    EXPECT_EQ(Machine().GetBattleField(), BattleField::Normal);
    EXPECT_EQ(Machine().StageId(), row.WinReturnStageId);
    EXPECT_TRUE(Machine().IsValid());
}

TEST_F(SmallScreens, AWonChallengeIsSavedWithItsRewardAtOnce)
{
    LaunchAtPeace();
    SkipTutorial();
    const ChallengeReference& row = *ChallengeReference::GetReference(1);
    // Copied now, because after the relaunch the row need not refer to a loaded table any more.
    const int wayBack = row.WinReturnStageId;
    GameManager& game = GameManager::Instance();
    game.CreateBattle(BattleField::Dungeon, row.GetLeaveStageId(), Machine().FindChallenge(1));
    const int pets = Machine().BagGetEquipCount(EquipType::Pet);
    ASSERT_TRUE(RunUntil([&] {
        game.ForeachRoleList(RoleCamp::MonsterCamp,
                             [](Role& monster) { monster.SettleDamage(monster.MaxHp(), &Machine()); });
        // Ends at the completion itself and not at the win screen, so the kill comes before the
        // player could confirm anything.
        return Machine().FindChallenge(1)->IsCompleted();
    }));
    const int money = Machine().Money();
    ASSERT_GT(Machine().BagGetEquipCount(EquipType::Pet), pets);
    KillProcess();

    LaunchAtPeace();
    EXPECT_TRUE(Machine().FindChallenge(1)->IsCompleted());
    EXPECT_GT(Machine().BagGetEquipCount(EquipType::Pet), pets);
    // And the gold of the last monster, which was still on its way.
    EXPECT_GE(Machine().Money(), money);
    EXPECT_EQ(Machine().GetBattleField(), BattleField::Normal);
    EXPECT_EQ(Machine().StageId(), wayBack);
}

TEST_F(SmallScreens, AnAwardListsItsItemsAndClosesOnlyByItsButton)
{
    LaunchAtPeace();
    int runs = 0;
    // The null item keeps its place as row 0 but stays hidden, so the equipment is found in row 1.
    // With 0 as the first argument the gold is hidden as well.
    SheetShowAward::OpenSheet()->ShowAward(0, {nullptr, ItemManager::CreateEquip(2, 7)}, [&] { ++runs; });
    RunFor(0.4);
    const std::string rows = "SheetShowAward/window/Scroll View/Viewport/Content/";
    EXPECT_FALSE(IsShown(rows + "0"));
    EXPECT_EQ(TextAt(rows + "1/lv/Text"), " Lv.7");
    EXPECT_FALSE(IsShown("SheetShowAward/window/gold"));

    // This touch beside the window must change nothing, since the confirm button is still needed.
    m_Hand.Click(Vector2(60, 400));
    Click("SheetShowAward/window/confirm");
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(IsShown("SheetShowAward"));
}

TEST_F(SmallScreens, APromptThatAnAnswerOpensStaysOpen)
{
    LaunchAtPeace();
    // The second prompt opens from within the first one's answer. If the first were closed after
    // running its answer, it would take the second down with it.
    SheetPrompt::OpenSheet("", "first", nullptr, [] { SheetPrompt::OpenSheet("", "second", nullptr, nullptr); });
    Click("SheetPrompt/Panel/cancel");
    EXPECT_EQ(TextAt("SheetPrompt/Panel/Desc"), "second");
}

TEST_F(SmallScreens, TheStageBannerCrossesTheScreenInFourSeconds)
{
    LaunchAtPeace();
    SheetStage* banner = SheetStage::OpenSheet();
    banner->ShowStageAnimation("Area 2");
    // The banner rests in the middle at 2.5 seconds, is far out on the left but still playing at
    // 3.8, and has finished and hidden itself at 4.2.
    RunFor(2.5);
    EXPECT_NEAR(Element("SheetStage/StageText")->LocalPosition().x, 0, 0.01f);
    RunFor(1.3);
    EXPECT_TRUE(banner->IsPlaying());
    EXPECT_LT(Element("SheetStage/StageText")->LocalPosition().x, -500);
    RunFor(0.4);
    EXPECT_FALSE(banner->IsPlaying() || banner->Visible());
}

TEST_F(SmallScreens, EveryShippedTextFitsInBothLanguages)
{
    for (const auto language : {Engine::SystemLanguage::English, Engine::SystemLanguage::Chinese}) {
        m_Settings.language = language;
        Launch();
        SkipTutorial();
        // A balance of many digits makes the money text wide, which is the hard case for its
        // field.
        Machine().SetMoney(10'000'000);
        RunFor(1);
        ExpectTextsFit("mainsheet");

        // One label on the main screen is lent to each dialog text in turn, so they can be
        // measured without playing the dungeons.
        auto& words = *Element("mainsheet/Dialog/Text")->GetComponent<Engine::Text>();
        for (const DungeonReference* row : DungeonReference::Values()) {
            words.SetText(row->Dialog);
            // A text may shrink to fit its box, but below size 18 it counts as not fitting.
            EXPECT_GE(words.FittedFontSize(), 18) << row->Dialog;
        }
        for (const int challengeId : ChallengeReference::Keys()) {
            // An empty action will do, as nothing but the texts matters here.
            OpenWinScreen(nullptr, challengeId);
            ExpectTextsFit("sheetdungeonhint");
        }
        SheetOffline::OpenSheet()->Show(12);
        RunFor(0.3);
        ExpectTextsFit("sheetoffline");
        Die();
        RunFor(0.3);
        ExpectTextsFit("SheetDead");
    }
}

} // namespace
