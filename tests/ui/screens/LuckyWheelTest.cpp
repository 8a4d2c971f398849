/*
 * Spins the wheel with tables that leave one possible prize, and checks that a spin pays exactly
 * once however it ends: awaited, closed, quit or killed. OpenWheel prepares the tables, launches,
 * waits for a video and notes the player's gold; ExpectPrizes later measures bag and gold against
 * that note. The note lives in the fixture and not in the game, so it still serves after a
 * relaunch in the middle of a test.
 */
#include "engine/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/text/Format.h"
#include "engine/services/Preferences.h"
#include "framework/tables/items/EquipReference.h"
#include "platform/AdsController.h"
#include "player/MainPlayer.h"
#include "player/items/ClientEquip.h"
#include "support/ScreenTest.h"
#include "ui/screens/prizes/GuiTurntableItem.h"
#include "ui/screens/prizes/SheetTurntable.h"

using namespace Client;

namespace {

const std::string FreeButton = "SheetTurntable/panel/freeBtn";
const std::string VideoButton = "SheetTurntable/panel/AdvBtn";
const std::string CloseButton = "SheetTurntable/panel/closeBtn";
const std::string Confirm = "SheetShowAward/window/confirm";

// Body 22 and 500 gold are the only prize; body 23 is the decoy.
constexpr int PrizeId = 22;
constexpr int PrizeGold = 500;
constexpr double VideoSeconds = 5.2;

class LuckyWheel : public ScreenTest {
protected:
    void OpenWheel(const std::string& row)
    {
        ReplaceTable("box.txt", "1 Prize 0,22,1,7 1 | 500 \n 2 Decoys 0,23,1,7 1 | 0");
        ReplaceTable("choujiang.txt", row);
        LaunchAtPeace();
        SkipTutorial();
        UnlockEverything();
        // ASSERT_TRUE leaves only this method, and the calling test runs on.
        ASSERT_TRUE(RunUntil([] { return AdsController::instance()->IsVideoReady(); }));
        // Read after the launch and the unlocking, so that gold they may bring is not taken for a
        // prize.
        m_GoldBefore = Machine().Money();
        Click("mainsheet/TurntableButton");
        RunFor(0.4);
    }

    // Only the last number varies: for 2 the row ends in "0,2", and the wheel offers two free
    // spins before it asks for a video.
    void OpenWithFreeSpins(int count) { OpenWheel(Engine::Format("1 1 2 8 0|9999 0,{0}", count)); }

    // Null while no slot is lit.
    static const GuiTurntableItem* LitSlot()
    {
        const GuiTurntableItem* lit = nullptr;
        // Does not stop at the first lit slot, so that a second one is reported.
        for (int index = 0; index < SheetTurntable::MAX_COUNT; ++index) {
            const std::string path = Engine::Format("SheetTurntable/panel/item{0}", index);
            if (IsShown(path + "/pick")) {
                EXPECT_EQ(lit, nullptr) << "two slots are lit";
                lit = dynamic_cast<GuiTurntableItem*>(Element(path)->GetComponent<Gui::ControlBehaviour>()->Control());
            }
        }
        return lit;
    }

    // Body and gold must agree: for 2, two bodies of PrizeId and 1000 gold more than at the
    // opening. A prize paid by half fails one of the checks.
    void ExpectPrizes(int count) const
    {
        const auto isPrize = [](const auto& equip) { return equip->EquipRef()->Id == PrizeId; };
        EXPECT_EQ(std::ranges::count_if(Machine().EquipBag(), isPrize), count);
        EXPECT_EQ(Machine().Money() - m_GoldBefore, count * PrizeGold);
    }

    int m_GoldBefore = 0;
};

TEST_F(LuckyWheel, AFreeSpinLandsOnItsPrizeAndIsDeafUntilTheAwardIsConfirmed)
{
    OpenWithFreeSpins(2);
    for (int spin = 1; spin <= 2; ++spin) {
        EXPECT_FALSE(IsShown(VideoButton));
        EXPECT_EQ(LitSlot(), nullptr);
        const double start = Engine::Time::Now();
        // Clicks on throughout the spin, and none of these clicks may start another one or pay
        // early. The limit of ten seconds ends the loop if no award appears.
        while (!IsShown("SheetShowAward") && Engine::Time::Now() - start < 10) {
            ExpectPrizes(spin - 1);
            Click(FreeButton);
        }
        // The spin and the second of rest, each hop rounded up to whole frames.
        EXPECT_NEAR(Engine::Time::Now() - start, 5, 0.7);
        ASSERT_NE(LitSlot(), nullptr);
        EXPECT_EQ(LitSlot()->EquipRef()->Id, PrizeId);
        EXPECT_EQ(TextAt("SheetShowAward/window/gold/Text"), "500");
        EXPECT_EQ(Machine().LotteryFreeCount(), spin);
        RunFor(0.4);
        Click(Confirm);
    }
    EXPECT_FALSE(IsShown(FreeButton));
    EXPECT_TRUE(IsShown(VideoButton));

    Click(CloseButton);
    // Longer than a spin, so that a second payment caused by closing the wheel would show.
    RunFor(6);
    ExpectPrizes(2);
}

TEST_F(LuckyWheel, TheLightNeverHopsOntoItself)
{
    OpenWithFreeSpins(0);
    SheetTurntable& wheel = *SheetTurntable::GetSheet();
    for (int index = 0; index < SheetTurntable::MAX_COUNT; ++index) {
        // With nothing lit, FindItem can give the slot that was asked for. Once that slot is lit,
        // the same call must give the next one: index 0 gives item1, and the last index wraps
        // round to item0.
        wheel.SetSelectedItem(nullptr);
        wheel.SetSelectedItem(wheel.FindItem(index));
        EXPECT_EQ(wheel.FindItem(index)->Name(), Engine::Format("item{0}", (index + 1) % SheetTurntable::MAX_COUNT));
    }
}

TEST_F(LuckyWheel, ClosingItPaysTheSpinOnce)
{
    OpenWithFreeSpins(9);
    // While the light runs, and while it rests on the prize.
    for (int spins = 0; const double seconds : {1.0, 4.4}) {
        Click(FreeButton);
        RunFor(seconds);
        ExpectPrizes(spins);
        Click(CloseButton);
        RunFor(6);
        // The six seconds would have let the light finish, so a prize paid both by the closing and
        // by the spin would count twice.
        ExpectPrizes(++spins);
        Click(Confirm);
        Click("mainsheet/TurntableButton");
        RunFor(0.4);
    }

    // A click beside the wheel closes it too, and with no spin under way it pays nothing.
    m_Hand.Click(Vector2(40, 400));
    RunFor(6);
    EXPECT_FALSE(IsShown("SheetTurntable"));
    ExpectPrizes(2);
}

TEST_F(LuckyWheel, ASpinThatIsPaidForIsSavedWithItsPrize)
{
    // Quitting is announced to the game, which gets one more frame; KillProcess stands for an end
    // without notice.
    const auto quit = [this] {
        Engine::Application::Quit();
        Step();
    };
    const auto kill = [this] { KillProcess(); };
    const auto spinFree = [this] { Click(FreeButton); };
    // The light runs from the moment the video has paid for the spin.
    const auto spinForVideo = [this] {
        Click(VideoButton);
        // Returns as soon as a slot lights up, so an end after 0 seconds comes right after the
        // video has paid.
        ASSERT_TRUE(RunUntil([] { return LitSlot() != nullptr; }, VideoSeconds + 2));
    };
    // Ends before the light stops: at once, before the next periodic save, and after it.
    const struct {
        const char* name;
        std::function<void()> spin;
        int freeSpinsUsed;
        double seconds;
        std::function<void()> end;
    } ends[] = {{"killed at once", spinFree, 1, 0, kill},
                {"killed at once after a video", spinForVideo, 0, 0, kill},
                {"quit", spinFree, 1, 1, quit},
                {"killed", spinFree, 1, 3.2, kill}};
    for (const auto& [name, spin, freeSpinsUsed, seconds, end] : ends) {
        SCOPED_TRACE(name);
        // Removes the previous case's save, whose prize would otherwise be counted again.
        Engine::Preferences::DeleteAll();
        // One number serves twice: 1 offers a free spin that gets used, 0 leaves only the video.
        // The relaunched game must report the same number as used.
        OpenWithFreeSpins(freeSpinsUsed);
        spin();
        RunFor(seconds);
        end();
        LaunchAtPeace();
        EXPECT_EQ(Machine().LotteryFreeCount(), freeSpinsUsed);
        ExpectPrizes(1);
    }
}

TEST_F(LuckyWheel, TheSavedPrizeIsTheOneThatIsPaid)
{
    OpenWithFreeSpins(1);
    Click(FreeButton);
    RunFor(1);
    Machine().SaveData();
    // The stamp and the seconds played change with every save.
    const auto owed = StoredEntries(5);
    ASSERT_TRUE(RunUntil([] { return IsShown("SheetShowAward"); }, 10));
    Machine().SaveData();
    // The save made in the middle of the spin already holds the prize, so the one made after the
    // award has the same entries.
    EXPECT_EQ(StoredEntries(5), owed);
    ExpectPrizes(1);
}

TEST_F(LuckyWheel, AVideoSpinsOnlyWhenItIsWatchedToItsEnd)
{
    OpenWithFreeSpins(0);
    Click(VideoButton);
    RunFor(1);
    m_Hand.Click("AdVideo/close");
    // A spin takes about five seconds, so ten without a prize show that none was started.
    RunFor(10);
    ExpectPrizes(0);

    Click(VideoButton);
    RunFor(VideoSeconds + 1);
    EXPECT_NE(LitSlot(), nullptr);
    ExpectPrizes(0);
    RunFor(10);
    ExpectPrizes(1);
    EXPECT_EQ(Machine().LotteryFreeCount(), 0);
}

TEST_F(LuckyWheel, AVideoThatOutlastsTheWheelStillPays)
{
    OpenWithFreeSpins(0);
    Click(VideoButton);
    RunFor(1);
    // The wheel goes away under the running video, and the prize must come without it.
    SheetManager::CloseSheet(SheetLevel::Two, true);
    RunFor(VideoSeconds + 10);
    ExpectPrizes(1);
    Click(Confirm);
    EXPECT_FALSE(IsShown("SheetShowAward"));
}

TEST_F(LuckyWheel, OffersNoSpinWithoutAPrize)
{
    // The first row has 77 where the others have 1, and the box table has no row 77. The second
    // has 50|60 in place of 0|9999. Five free spins are given in both, yet no button may show.
    for (const char* row : {"1 77 2 3 0|9999 0,5", "1 1 2 3 50|60 0,5"}) {
        SCOPED_TRACE(row);
        OpenWheel(row);
        EXPECT_FALSE(IsShown(FreeButton) || IsShown(VideoButton));
        Click(CloseButton);
    }
}

} // namespace
