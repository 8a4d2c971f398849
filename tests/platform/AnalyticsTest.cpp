#include "RecordedEvents.h"
#include "battle/GameManager.h"
#include "engine/core/Time.h"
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

    EXPECT_THAT(RecordedEvents(),
                testing::ElementsAre("ActivateApp", "CompletedTutorial", "Init", "Start", "StartLevel Normal",
                                     "StartGame 1", "FinishLevel Normal", "StartLevel Normal", "StartGame 12",
                                     "FailLevel Dungeon", "UseItem Use\"Chip\"\n"));
    const std::string file = Engine::Files::Read(EventFile::Path());
    EXPECT_THAT(file, HasSubstr(R"({"12":")" + Engine::Device::UniqueIdentifier()));
    EXPECT_THAT(file, HasSubstr(R"("value":3)"));
    EXPECT_THAT(file, Not(HasSubstr(SDKContent::ATTRIBUTION_DEV_KEY())));
}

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
    EXPECT_GT(events.size(), 400u);
    for (auto event = events.rbegin(); event != events.rend(); ++event)
        ASSERT_EQ(*event, std::to_string(number--));
}

TEST_F(Analytics, AFileThatCannotBeWrittenDoesNotDisturbTheGame)
{
    std::filesystem::create_directory(EventFile::Path());
    Launch();
    EXPECT_TRUE(WasLogged("Events are no longer recorded"));
}

TEST_F(Analytics, AHiddenGameStandsStillAndGoesOnAtNormalSpeed)
{
    Launch();
    SetHidden(true);
    GameManager::Instance().SlowGame(2);
    Step();
    const double hiddenAt = Engine::Time::Now();
    RunFor(20);
    EXPECT_EQ(Engine::Time::Now(), hiddenAt);

    SetHidden(false);
    EXPECT_EQ(Engine::Time::Scale(), 1);
    RunFor(3);
    EXPECT_NEAR(Engine::Time::Now(), hiddenAt + 3, 1e-6);
}

TEST_F(Analytics, AFirstStartThatIsHiddenAtOnceIsPausedToo)
{
    m_Settings.startScene = "Start";
    Restart();
    SetHidden(true);
    RunFor(10);
    EXPECT_LE(Engine::Time::Now(), FrameSeconds);

    SetHidden(false);
    EXPECT_TRUE(RunUntil([] { return !RecordedEvents("StartGame").empty(); }));
}
