/*
 * Plays rewarded videos, banners and interstitials on the real screens and checks what they pay,
 * show and report. Most video tests launch, wait until a clip has loaded, open it with an action
 * to run as the reward, and then either watch it to the end or close it early. The payment must
 * follow only from the first ending.
 */
#include "RecordedEvents.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/core/Time.h"
#include "framework/tables/items/BoxReference.h"
#include "framework/tables/rules/OfflineRewardReference.h"
#include "platform/AdsController.h"
#include "platform/AdvManager.h"
#include "player/MainPlayer.h"
#include "support/ScreenTest.h"

#include <gmock/gmock.h>

using Client::AdvManager;
using Client::BoxReference;
using Client::OfflineRewardReference;
using Engine::SceneObject;
using testing::ElementsAre;

namespace {

class Videos : public ScreenTest {
protected:
    static AdsController& Ads() { return *AdsController::instance(); }
    // A failed ASSERT leaves only this helper and not the test that called it, so the test goes on
    // and fails again further down.
    void AwaitVideo()
    {
        ASSERT_TRUE(RunUntil([] { return Ads().IsVideoReady(); }, 2));
    }

    // The reward is captured by value because the action runs after this method has returned. The
    // tests ask for 100 where nothing may be paid, so that a wrong payment stands out in m_Paid.
    bool Open(int reward = 1)
    {
        return AdvManager::OpenAd([this, reward] { m_Paid += reward; }, "AdvTask");
    }

    void Watch()
    {
        ASSERT_TRUE(SceneObject::Find("AdVideo"));
        // The clip lasts 5 seconds, so 5.1 is just past its end, and it must then close without a
        // click.
        RunFor(5.1);
        EXPECT_FALSE(SceneObject::Find("AdVideo"));
    }

    void CloseEarly()
    {
        // At 4.5 seconds the clip is still running, so this click forfeits the reward.
        RunFor(4.5);
        m_Hand.Click("AdVideo/close");
        RunFor(1);
        EXPECT_TRUE(HasBanner("After watching video"));
    }

    int m_Paid = 0;
};

} // namespace

TEST_F(Videos, EveryOutcomeOfARequestIsToldAndReported)
{
    Launch();
    // No frame has passed since the launch that could have loaded a clip, so the request fails;
    // half a second later one is there.
    EXPECT_FALSE(Open(100));
    EXPECT_TRUE(HasBanner("Failed to load video"));
    RunFor(0.5);

    EXPECT_TRUE(Open());
    Watch();
    EXPECT_TRUE(HasBanner("Get rewards for watching ads"));
    EXPECT_TRUE(Open(100));
    CloseEarly();

    Engine::Application::Settings().reachability = Engine::Reachability::NotReachable;
    EXPECT_FALSE(Open(100));
    EXPECT_TRUE(IsShown("SheetPrompt"));

    EXPECT_EQ(m_Paid, 1);
    // Each request first writes the name of its task and then what became of it. "ok" means that
    // the clip was shown, and "finish" follows only for the one that was watched.
    EXPECT_THAT(RecordedEvents("OpenAdv"),
                ElementsAre("OpenAdv AdvTask", "OpenAdv failed", "OpenAdv AdvTask", "OpenAdv ok", "OpenAdv finish",
                            "OpenAdv AdvTask", "OpenAdv ok", "OpenAdv AdvTask", "OpenAdv NotReachable"));
}

TEST_F(Videos, ALateRewardOrASecondCloseNeverRunsAnOldAction)
{
    LaunchAtPeace();
    AwaitVideo();
    // The payments add up over both rounds: the clip closed early leaves 0, and the watched one
    // brings the total to 1.
    for (const bool isWatched : {false, true}) {
        Open();
        isWatched ? Watch() : CloseEarly();
        // The player's events are repeated by hand after the clip is over, and then a clip is
        // shown that no request opened. If the old action were still held, one of the three would
        // pay again.
        Ads().MOnRewardedVideoReceivedRewardEvent("Received", "reward", 1);
        Ads().MOnRewardedVideoClosedEvent("OnRewardedVideoClosedEvent");
        Ads().ShowVideo();
        Watch();
        EXPECT_EQ(m_Paid, isWatched ? 1 : 0);
    }
}

TEST_F(Videos, TheClipBlocksTouchesAndCountsOnlyTheRealSecondsInWhichItIsSeen)
{
    for (const auto language : {Engine::SystemLanguage::English, Engine::SystemLanguage::Chinese}) {
        m_Settings.language = language;
        m_Paid = 0;
        LaunchAtPeace();
        AwaitVideo();
        Open();
        // Slowed game time must not slow the clip: on the scaled clock these 2.5 seconds would
        // count as only 0.75.
        Engine::Time::SetScale(0.3f);
        RunFor(2.5);
        EXPECT_FALSE(PointerDriver::CanHit("Canvas/mainsheet/setting/quit"));
        for (Engine::Text* text : SceneObject::Find("AdVideo")->GetComponentsInChildren<Engine::Text>())
            EXPECT_FALSE(text->Overflows()) << text->GetText();

        // The ten seconds in the background must not count. Of 5 seconds 2.5 have been seen, and
        // the remaining 2.5 show as 3.
        Engine::Application::SetHidden(true);
        RunFor(10);
        Engine::Application::SetHidden(false);
        EXPECT_EQ(SceneObject::Find("AdVideo/countdown/seconds")->GetComponent<Engine::Text>()->GetText(), "3");
        // Together with the first 2.5 seconds this makes 5.1, just past the end.
        RunFor(2.6);
        EXPECT_EQ(m_Paid, 1);
        EXPECT_TRUE(PointerDriver::CanHit("Canvas/mainsheet/setting/quit"));
    }
}

TEST_F(Videos, TheMachineIsRevivedOnlyByAWatchedOne)
{
    LaunchAtPeace();
    Machine().SettleDamage(Machine().MaxHp() * 100, nullptr);
    RunFor(2);
    Click("SheetDead/Panel/ReliveBtn");
    CloseEarly();
    EXPECT_TRUE(Machine().IsDead());

    // After the forfeited try the sheet must still offer the button, so that a second clip can be
    // watched.
    Click("SheetDead/Panel/ReliveBtn");
    Watch();
    EXPECT_TRUE(RunUntil([] { return Machine().IsLive(); }, 3));
    EXPECT_FALSE(IsShown("SheetDead"));
}

TEST_F(Videos, AVideoCutShortOrThatCannotPlayPaysTheOfflineSuppliesOfTheScreenWithoutIt)
{
    const std::tuple<const char*, std::function<void()>, bool> ways[] = {
        {"watched", [this] { Watch(); }, true},
        {"cut short", [this] { CloseEarly(); }, false},
        {"failing to play",
         [this] {
             Ads().MOnRewardedVideoFailedToPlayEvent("OnRewardedVideoFailedToPlayEvent", "another is showing");
             RunFor(6);
         },
         false}};
    LaunchAtPeace();
    for (const auto& [name, end, isWatched] : ways) {
        SCOPED_TRACE(name);
        // The save sets the moment of leaving and the clock then moves 70 minutes on, so the next
        // launch finds time spent away. The order matters: saving after the change would leave no
        // gap.
        Machine().SaveData();
        m_Settings.startDate = *m_Settings.startDate + std::chrono::minutes(70);
        LaunchAtPeace();
        AwaitVideo();
        const auto* row = OfflineRewardReference::FindORR(Machine().MaxStageId());
        // Watching pays the larger promise of the row, and the other two ways still pay the normal
        // box rather than nothing.
        const int boxId = isWatched ? row->AdvanceBoxId : row->NormalBoxId;
        const int money = Machine().Money();
        Click("sheetoffline/Panel/btn2");
        end();
        EXPECT_EQ(Machine().Money() - money, BoxReference::GetReference(boxId)->Money);
        // Once paid by whichever way, the supplies must not be offered again at the next launch.
        EXPECT_FALSE(Machine().GetOfflineData().IsOwed());
    }
}

TEST_F(Videos, OfflineSuppliesOutliveARunKilledDuringTheirVideo)
{
    LaunchAtPeace();
    Machine().SaveData();
    m_Settings.startDate = *m_Settings.startDate + std::chrono::minutes(70);
    LaunchAtPeace();
    AwaitVideo();
    Click("sheetoffline/Panel/btn2");
    // The clip is still running here, so the process dies before anything has been paid and the
    // debt must still be in the save.
    RunFor(3.5);
    KillProcess();
    LaunchAtPeace();
    EXPECT_TRUE(IsShown("sheetoffline"));
}

TEST_F(Videos, BannersAndInterstitialsComeAndGo)
{
    Launch();
    std::vector<std::string> heard;
    // The extra parameters are swallowed, so one listener fits events that pass different
    // arguments after their text.
    const auto hear = [&](const std::string& text, auto&&...) { heard.push_back(text); };
    Engine::Connections connections;
    connections += Ads().MOnAdLoadedEvent.Connect(hear);
    for (auto* event : {&Ads().MOnAdClickedEvent, &Ads().MOnInterstitialLoadedEvent, &Ads().MOnInterstitialShownEvent,
                        &Ads().MOnInterstitialClickedEvent, &Ads().MOnInterstitialDismissedEvent})
        connections += event->Connect(hear);

    EXPECT_FALSE(Ads().ShowInterstitial());
    RunFor(0.5);
    EXPECT_TRUE(Ads().ShowInterstitial());
    Step();
    m_Hand.Click("AdInterstitial/poster");
    m_Hand.Click("AdInterstitial/close");
    RunFor(0.4);
    // The exchange empties the list for the banner part. The second loaded event comes from the
    // next interstitial, which is fetched without being asked for once the first is dismissed.
    EXPECT_THAT(std::exchange(heard, {}),
                ElementsAre("OnInterstitialLoadedEvent", "OnInterstitialShownEvent", "OnInterstitialClickedEvent",
                            "OnInterstitialDismissedEvent", "OnInterstitialLoadedEvent"));

    RunFor(1);
    heard.clear();
    Ads().LoadBanner();
    // The banner is hidden before it has finished loading. The load still completes and is
    // reported, but nothing may appear until ShowBannerAd.
    Ads().HideBannerAd();
    RunFor(0.5);
    EXPECT_FALSE(SceneObject::Find("AdBanner"));
    Ads().ShowBannerAd();
    EXPECT_TRUE(Ads().BannerIsShow());
    m_Hand.Click("AdBanner/strip");
    Ads().DestroyBannerAd();
    Step();
    EXPECT_FALSE(SceneObject::Find("AdBanner") || Ads().BannerIsShow());
    EXPECT_THAT(heard, ElementsAre("OnAdLoadedEvent", "OnAdClickedEvent"));
}
