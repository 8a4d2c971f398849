/*
 * Drives the launched game, frame by frame, into states where a player would be stuck, and checks
 * what the watchdog counts as stalls, deaths and errors. The stall tests share StallsIn, which
 * attaches the watchdog, steps the game and reports an inflated frame time. The remaining tests
 * check the eager player's call for rescue and that a playtest repeats itself for a seed.
 */
#include "battle/GameManager.h"
#include "framework/Global.h"
#include "framework/tables/battle/StageReference.h"
#include "player/MainPlayer.h"
#include "support/ScreenTest.h"
#include "support/playtest/EagerStyle.h"
#include "support/playtest/Playtest.h"
#include "ui/SheetManager.h"
#include "ui/screens/dialogs/SheetPrompt.h"

#include <regex>
#include <sstream>

using namespace Client;

namespace {

class WatchdogTest : public ScreenTest {
protected:
    // Tells the watchdog that each frame took ten times as long, which spares nine tenths of the wait.
    int StallsIn(double seconds, const std::function<void()>& everyFrame = [] {})
    {
        // A third of a second, so StallsIn(295) takes about 885 frames, or 29.5 s of game time.
        constexpr double Seconds = 10 * FrameSeconds;
        const int before = m_Watchdog.Stalls();
        m_Watchdog.Attach();
        for (; seconds > 0; seconds -= Seconds) {
            everyFrame();
            Step();
            m_Watchdog.Observe(Seconds);
        }
        return m_Watchdog.Stalls() - before;
    }

    Watchdog m_Watchdog;
};

TEST_F(WatchdogTest, FiveMinutesWithoutAFightAreAStallUnlessTheGameIsOver)
{
    LaunchAtPeace();
    EXPECT_EQ(StallsIn(295), 0);
    // Adds up to 305 s with the call before, so the quiet time has to carry over a second Attach.
    EXPECT_EQ(StallsIn(10), 1);

    Machine().SetMaxStageId(StageReference::MaxId());
    EXPECT_EQ(StallsIn(310), 0);
}

TEST_F(WatchdogTest, ShotsThatWoundNothingAreAStall)
{
    LaunchAtPeace();
    EXPECT_EQ(StallsIn(310, [] { Machine().AddAttackPoint(1); }), 1);
}

TEST_F(WatchdogTest, ADeathWithoutEndIsAStall)
{
    LaunchAtPeace();
    // Attached before the blow, because StallsIn would attach only after the death.
    m_Watchdog.Attach();
    Machine().SettleDamage(Machine().MaxHp() * 100, nullptr);
    SheetManager::CloseSheet(SheetType::Relive);
    EXPECT_EQ(StallsIn(310), 1);
    EXPECT_EQ(m_Watchdog.Deaths(), 1);
}

TEST_F(WatchdogTest, CountsExceptionsAndMissingAssets)
{
    LaunchAtPeace();
    Engine::Guarded([] { throw std::runtime_error("broken"); });
    Global::LoadSprite("dropicon", "no_such_icon");
    Engine::Logger::Warning("harmless");
    EXPECT_EQ(m_Watchdog.Errors(), 2);
    TakeErrors("broken");
}

TEST_F(WatchdogTest, ThePlayerGivesUpOnAScreenWithoutAWayOut)
{
    LaunchAtPeace();
    SheetPrompt::OpenSheet("", "Trapped", nullptr, nullptr);
    Element("SheetPrompt/Panel/cancel")->GetSceneObject()->SetActive(false);
    EXPECT_EQ(EagerStyle([this] { Step(); }).TakeTurn(), PlayStyle::Request::Rescue);
}

TEST(PlaytestRun, RepeatsItselfForASeed)
{
    const auto story = [](std::uint64_t seed) {
        std::ostringstream out;
        Playtest({.minutes = 3, .seed = seed, .style = Playtest::Style::Monkey}, out).Run();
        // The dot stops at a line break, so this drops just the rest of a line from "heap " on.
        return std::regex_replace(out.str(), std::regex("heap .*"), "");
    };
    const std::string first = story(1);
    EXPECT_EQ(story(1), first);
    EXPECT_NE(story(2), first);
}

} // namespace
