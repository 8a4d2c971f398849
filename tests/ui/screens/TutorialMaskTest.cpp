/*
 * Checks the tutorial guide, which points at one control at a time and masks the others. Tests
 * start a step by putting spare equipment in the bag, finishing a mission or calling AddGuide,
 * then follow the guide's ring, get in its way or spoil the control it waits for. A step that
 * merely has to wait must stay, while one that cannot go on has to be withdrawn after
 * PatienceSeconds without counting as finished. The weapon step also locks the weapon kind, and
 * the tests check that this lock is released.
 */
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "framework/tables/items/ChipReference.h"
#include "platform/AdvManager.h"
#include "player/MainPlayer.h"
#include "player/items/ClientEquip.h"
#include "player/items/ItemManager.h"
#include "support/ScreenTest.h"
#include "ui/GuiCanvas.h"
#include "ui/screens/dialogs/SheetPrompt.h"
#include "ui/screens/guide/SheetGuide.h"
#include "ui/screens/main/SheetMain.h"

using namespace Client;

namespace {

// Ids of equipment that the tests put in the bag, so that a tutorial step has something to offer.
constexpr int SpareWeapon = 2;
constexpr int SpareSpreadWeapon = 6;
constexpr int SpareBody = 22;
constexpr int SparePet = 1201;

class TutorialMask : public ScreenTest {
protected:
    static Guide& Tutorial() { return Machine().GetGuide(); }
    static Engine::Rect RectOf(const std::string& path) { return Element(path)->GetRectTransform()->WorldRect(); }

    // As far as the button that opens the weapon list.
    void BeginWeaponStep()
    {
        // The spare weapon sets off the weapon step. The two clicks then lead through the guide's
        // panel to the weapon button, where the weapon kind is locked until the step ends.
        Machine().AddItemToBag(ItemManager::CreateEquip(SpareWeapon, 1), false);
        Click("SheetGuide/Panel/But");
        Click("mainsheet/work/bb1");
        ASSERT_TRUE(Machine().IsWeaponKindLocked());
    }

    // Waits just longer than the guide's patience, then expects no current step, no mask and no
    // lock. The step must stay unfinished, so that it can be offered another time.
    void ExpectWithdrawn(GuideType type)
    {
        RunFor(SheetGuide::PatienceSeconds + 0.2);
        EXPECT_EQ(Tutorial().Current(), nullptr);
        EXPECT_FALSE(IsShown("SheetGuide"));
        EXPECT_FALSE(Tutorial().IsFinish(type));
        EXPECT_FALSE(Machine().IsWeaponKindLocked());
    }
};

TEST_F(TutorialMask, FollowingTheRingFinishesAllSixSteps)
{
    LaunchAtPeace();
    UnlockEverything();
    // Hands the item back, so that the test can ask at the end whether the guide got it worn.
    const auto give = [](ItemKind kind, int id) {
        auto item = ItemManager::CreateItem(kind, id, 1);
        EXPECT_TRUE(Machine().AddItemToBag(item, false));
        return item;
    };
    const auto weapon = give(ItemKind::Equip, SpareSpreadWeapon);
    const auto body = give(ItemKind::Equip, SpareBody);
    const auto pet = give(ItemKind::Equip, SparePet);
    give(ItemKind::Chip, ChipReference::MinId());
    Machine().ExecuteMission(MissionKind::KillMonster, 100);
    Tutorial().AddGuide(GuideType::UseChallenge);

    // The limit of 30 clicks makes a stuck step fail in the checks below instead of looping for
    // ever.
    for (int clicks = 0; Tutorial().Current() && clicks < 30; ++clicks) {
        RunFor(2);
        ExpectTextsFit("SheetGuide");
        // The click goes where the ring is drawn, turned from world into screen coordinates. The
        // test names no control, so a ring in the wrong place would stop the tutorial.
        const Vector3 ring = Element("SheetGuide/Mask/Scene_tishianniu")->Position();
        m_Hand.Click(Vector2(Gui::GuiCanvas::WorldCamera()->WorldToScreenPoint(ring)));
    }

    for (int type = 0; type < static_cast<int>(GuideType::MaxValue); ++type)
        EXPECT_TRUE(Tutorial().IsFinish(static_cast<GuideType>(type))) << "step " << type;
    for (const auto& item : {weapon, body, pet})
        EXPECT_TRUE(item->ToClientEquip()->IsWear()) << item->GetName();
    EXPECT_FALSE(Machine().IsWeaponKindLocked());
}

TEST_F(TutorialMask, LetsOnlyItsControlBeTouchedAndWaitsForIt)
{
    LaunchAtPeace();
    // This click's timer would hide the weapon button.
    Click("mainsheet/work/bb1");
    BeginWeaponStep();
    // Eight idle seconds must not end the step, because its control is still there and can be
    // used.
    RunFor(8);

    EXPECT_TRUE(PointerDriver::CanHit(Element("mainsheet/work/WeaponButton")));
    for (const char* other : {"mainsheet/work/FightMode", "mainsheet/work/bb1", "mainsheet/setting/quit"})
        EXPECT_FALSE(PointerDriver::CanHit(Element(other))) << other;
    m_Hand.Click(Vector2(600, 400));
    EXPECT_TRUE(HasBanner("Please click"));

    // First a prompt and then an ad cover the control for three seconds each. Being covered is no
    // reason to withdraw the step.
    SheetPrompt::OpenSheet("", "In the way", nullptr, nullptr);
    RunFor(3);
    Click("SheetPrompt/Panel/cancel");
    ASSERT_TRUE(AdvManager::OpenAd(nullptr, "AdvTask"));
    RunFor(3);
    EXPECT_NE(Tutorial().Current(), nullptr);
}

TEST_F(TutorialMask, TheTipStaysOnTheScreenAndOffItsControl)
{
    LaunchAtPeace();
    Tutorial().AddGuide(GuideType::UseChallenge);
    const SheetMain& main = *SheetMain::GetSheet();
    const Engine::Rect screen = Gui::GuiCanvas::RectTransform()->WorldRect();

    for (Gui::GuiButton* control : {main.GetChallengeBtn(), main.GetGiftBtn(), main.ChipBtn()}) {
        for (int side = 0; side < 4; ++side) {
            SCOPED_TRACE(control->Name() + " " + std::to_string(side));
            SheetGuide::ShowMask(control, static_cast<HintArrow>(side), "Here");
            // Sides count from 0 and masks from 1, so the tip for side 2 is looked for under
            // mask3.
            const std::string path = "SheetGuide/Mask/mask" + std::to_string(side + 1) + "/tips";
            const Engine::Rect tip = RectOf(path);
            EXPECT_TRUE(IsShown(path));
            EXPECT_TRUE(screen.Contains(tip.Min()) && screen.Contains(tip.Max()));
            // Just the centre of the control has to stay free, so a tip may overlap its edge.
            EXPECT_FALSE(tip.Contains(control->MainWindow()->WorldRect().Center()));
        }
    }
}

TEST_F(TutorialMask, AStepThatCannotGoOnIsWithdrawn)
{
    // Looks the button up at each call, since every round launches the game again and a pointer
    // from an earlier round could dangle.
    const auto button = [] { return SheetMain::GetSheet()->WeaponBtn(); };
    const std::pair<const char*, std::function<void()>> mishaps[] = {
        {"death", [] { Machine().SettleDamage(Machine().MaxHp() * 100, nullptr); }},
        {"sold", [] { Machine().SellItem(Machine().BagFindEquip(SpareWeapon)); }},
        {"hidden", [&] { button()->SetVisible(false); }},
        {"disabled", [&] { button()->SetEnable(false); }},
        {"gone", [&] { button()->Destroy(); }},
        {"off the screen", [&] { button()->SetLPos({0, -500, 0}); }},
        {"leads nowhere", [&] {
             // The button can still be clicked, but the click no longer opens anything, so the
             // step has nothing to go on with.
             button()->KillOnClick();
             Click("mainsheet/work/WeaponButton");
         }}};
    for (const auto& [name, happen] : mishaps) {
        SCOPED_TRACE(name);
        LaunchAtPeace();
        BeginWeaponStep();
        happen();
        ExpectWithdrawn(GuideType::UseWeapon);
    }
}

TEST_F(TutorialMask, TheGiftStepWaitsUntilTheShownMissionIsTheFinishedOne)
{
    ReplaceTable("task.txt", "1 0 20 0 0 0 0 0 0 1 1 Twenty 1 \n 2 2 0 0 1 0 0 0 0 1 1 Boss 1");
    LaunchAtPeace();
    // The boss mission is done while the one for twenty kills is still on show, so the guide has
    // no finished mission to point at.
    Machine().ExecuteMission(MissionKind::KillBoss, 1);
    ExpectWithdrawn(GuideType::UseGiftBox);

    // Twenty kills finish the shown mission as well. The guide now comes up, which proves that the
    // earlier withdrawal did not use up the step.
    Machine().ExecuteMission(MissionKind::KillMonster, 20);
    RunFor(3);
    EXPECT_TRUE(IsShown("SheetGuide"));
    EXPECT_TRUE(PointerDriver::CanHit(Element("mainsheet/mission/item/btn")));
}

TEST_F(TutorialMask, ALockedButtonMakesWayForTheNextStep)
{
    LaunchAtPeace();
    Machine().AddItemToBag(ItemManager::CreateEquip(SparePet, 1), false);
    Tutorial().AddGuide(GuideType::UseChallenge);
    Click("SheetGuide/Panel/But");
    // Nothing was unlocked in this test, so the pet step waits at a button that cannot be used.
    // Once its patience is over, the challenge step queued behind it gets its turn.
    RunFor(SheetGuide::PatienceSeconds + 0.2);

    Click("mainsheet/ChallengeButton");
    EXPECT_TRUE(Tutorial().IsFinish(GuideType::UseChallenge));
    // The pet step was passed over and not completed, so it must not be recorded as finished.
    EXPECT_FALSE(Tutorial().IsFinish(GuideType::UsePet));
    EXPECT_FALSE(IsShown("SheetGuide"));
}

} // namespace
