/*
 * Checks two things on a running game: the events that it writes to a local file, and how it
 * stands still while its window is hidden. The event tests make the game or the event file record
 * something and then read the file back, by name or as raw text. The others hide and show the
 * application around a slow motion and compare game time and time scale before and after. The
 * fixture is the plain game fixture under another name.
 */
#include "RecordedEvents.h"
#include "battle/GameManager.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Device.h"
#include "framework/Global.h"
#include "platform/SDKController.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

using namespace Client;
using Engine::Application::SetHidden;
using testing::HasSubstr;
using Analytics = GameTest;

TEST_F(Analytics, TheStartAndEveryBattleAreRecordedWithoutAKey)
{
    Launch();
    GameManager::Instance().CreateBattle(BattleField::Normal, 12, nullptr);
    Global::AnalyticsOutLevel("Dungeon", 1);
    Global::AnalyticsEvent("UseItem", "Use\"Chip\"\n", 3);

    // Everything up to "StartGame 1" comes from the launch itself. The new battle first finishes
    // the running level and then starts stage 12. The quote and the line break of the last event
    // must come back unchanged, though a line of the file holds one event.
    EXPECT_THAT(RecordedEvents(),
                testing::ElementsAre("ActivateApp", "CompletedTutorial", "Init", "Start", "StartLevel Normal",
                                     "StartGame 1", "FinishLevel Normal", "StartLevel Normal", "StartGame 12",
                                     "FailLevel Dungeon", "UseItem Use\"Chip\"\n"));
    const std::string file = Engine::Files::Read(EventFile::Path());
    EXPECT_THAT(file, HasSubstr(R"({"12":")" + Engine::Device::UniqueIdentifier()));
    EXPECT_THAT(file, HasSubstr(R"("value":3)"));
    EXPECT_THAT(file, Not(HasSubstr(SDKContent::ATTRIBUTION_DEV_KEY())));
}

// Three runs of 700 events with 1,000 bytes of filling make over 2.1 million bytes, more than
// twice the limit, so old lines have to go several times, also in a file that an earlier run left
// behind.
TEST_F(Analytics, TheFileKeepsItsYoungestLinesWithinItsSizeAcrossRuns)
{
    int number = 0;
    for (int run = 0; run < 3; ++run) {
        Restart();
        for (int i = 0; i < 700; ++i) {
            EventFile::Instance().Append("test", std::to_string(++number), {{"filling", std::string(1000, 'x')}});
            ASSERT_LE(std::filesystem::file_size(EventFile::Path()), 1'000'000u);
        }
    }
    const std::vector<std::string> events = RecordedEvents();
    // Guards against dropping far too much at once: more than 400 lines of over 1,000 bytes must
    // remain.
    EXPECT_GT(events.size(), 400u);
    // Goes back from the last event, number 2100. A gap, a repeat or a wrong order among the kept
    // lines breaks the count.
    for (auto event = events.rbegin(); event != events.rend(); ++event)
        ASSERT_EQ(*event, std::to_string(number--));
}

TEST_F(Analytics, AFileThatCannotBeWrittenDoesNotDisturbTheGame)
{
    // A folder in the file's place makes writing fail. It has to be there before the launch, which
    // records the first events.
    std::filesystem::create_directory(EventFile::Path());
    Launch();
    EXPECT_TRUE(WasLogged("Events are no longer recorded"));
}

namespace {

// The scale that the game is expected to use for a slow motion. The length below is passed to
// SlowGame, but this value is only compared.
constexpr float SlowScale = 0.3f;
constexpr float SlowSeconds = 2;

// Hides the game in the frame in which a slow motion begun at `begun` runs out, before it does, as a window that is
// minimised in that frame: the frame still runs at the speed that it began with.
class HideWhenSlowMotionEnds : public Engine::Behaviour {
public:
    void Update() override
    {
        // As a routine wakes.
        if (!m_HasHidden && Engine::Time::Now() >= begun + SlowSeconds - 1e-6)
            SetHidden(m_HasHidden = true);
    }

    // The game time at which the slow motion began. The test sets it right after adding the
    // component, before a frame runs.
    double begun = 0;

private:
    // Lets it hide the game once only. Otherwise it would hide it again in the frame after the
    // test shows it.
    bool m_HasHidden = false;
};

} // namespace

TEST_F(Analytics, AHiddenGameStandsStillAndGoesOnAtTheSpeedThatItHad)
{
    Launch();
    GameManager& game = GameManager::Instance();
    // The slow motion begins before the game is hidden in the first round and while it is hidden
    // in the second. Both must end alike.
    for (const bool isHiddenFirst : {false, true}) {
        const double begun = Engine::Time::Now();
        if (isHiddenFirst)
            SetHidden(true);
        game.SlowGame(SlowSeconds);
        SetHidden(true);
        Step(); // which a slow motion begun while hidden still runs at its speed
        // Taken after the step, because that frame may still move the time on.
        const double hiddenAt = Engine::Time::Now();
        RunFor(20);
        EXPECT_EQ(Engine::Time::Now(), hiddenAt) << isHiddenFirst;

        SetHidden(false);
        EXPECT_EQ(Engine::Time::Scale(), SlowScale) << isHiddenFirst;
        ASSERT_TRUE(RunUntil([] { return Engine::Time::Scale() == 1; }, 10));
        // The hidden 20 seconds must not count: the slow motion ends two seconds of game time
        // after it began, give or take about a frame.
        EXPECT_NEAR(Engine::Time::Now(), begun + SlowSeconds, 0.02) << isHiddenFirst;
    }
}

TEST_F(Analytics, ASlowMotionThatRanOutWhileTheGameWasHiddenStaysOver)
{
    Launch();
    const double begun = Engine::Time::Now();
    GameManager::Instance().SlowGame(SlowSeconds);
    Engine::SceneObject::Create("hider")->AddComponent<HideWhenSlowMotionEnds>()->begun = begun;
    ASSERT_TRUE(RunUntil([] { return Engine::Application::IsHidden(); }, 10));
    Step();
    // The slow motion ran out in the frame that hid the game, and its end must not set the hidden
    // game going again.
    EXPECT_EQ(Engine::Time::Scale(), 0);
    const double hiddenAt = Engine::Time::Now();
    RunFor(5);
    EXPECT_EQ(Engine::Time::Now(), hiddenAt);

    SetHidden(false);
    // The speed to return to is the normal one, not the slow one that still held when the game was
    // hidden.
    EXPECT_EQ(Engine::Time::Scale(), 1);
    RunFor(3);
    EXPECT_NEAR(Engine::Time::Now(), hiddenAt + 3, 1e-6);
}

TEST_F(Analytics, AFirstStartThatIsHiddenAtOnceIsPausedToo)
{
    // Set before the restart, so that this start begins with that scene.
    m_Settings.startScene = "Start";
    Restart();
    SetHidden(true);
    RunFor(10);
    // One frame may pass before the pause takes hold, and no more.
    EXPECT_LE(Engine::Time::Now(), FrameSeconds);

    SetHidden(false);
    // Shown again, the start has to run through to its first battle, so the early pause must not
    // leave it stuck.
    EXPECT_TRUE(RunUntil([] { return !RecordedEvents("StartGame").empty(); }));
}
