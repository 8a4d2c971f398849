/*
 * Drives the ads controller with a provider that requests nothing itself but writes down what it
 * is asked for. A test sends the provider's answers from another thread, and the controller hears
 * of them at a later step. What the controller announces is collected as text. Reading the calls
 * or the announcements also empties them, so each expectation covers only what happened since the
 * last reading. Remote unit lists come from a local HTTP server, which has to be set up before the
 * controller is created.
 */
#include "platform/AdsController.h"

#include "engine/scene/SceneObject.h"
#include "platform/AdManagerSettings.h"
#include "platform/MainThreadQueue.h"
#include "platform/PlatformSettings.h"
#include "support/EngineTest.h"
#include "support/HttpServer.h"

#include <set>
#include <thread>

#include <gmock/gmock.h>

using Kind = AdEvent::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Answers only when the test says so, and then from another thread.
class ScriptedAds : public AdProvider {
public:
    // A loaded video is recorded before the report goes out, so HasVideo already agrees when the
    // controller hears of it. The thread is joined at once, which keeps the captured references
    // valid. Initialize must have run, since it supplies the function that is called here.
    void Answer(Kind kind, const std::string& unit = {}, AdFormat format = AdFormat::RewardedVideo)
    {
        if (kind == Kind::Loaded)
            videos.insert(unit);
        std::thread([&] { m_Report({kind, format, unit}); }).join();
    }

    void Initialize(Configuration configuration) override { m_Report = std::move(configuration.report); }
    void LoadPlugins(AdFormat, const std::vector<std::string>&) override {}
    void RequestVideo(const std::string& unit, const std::string&) override { calls.push_back(unit); }
    bool HasVideo(const std::string& unit) const override { return videos.contains(unit); }
    // The prefix tells a show apart from a request, which records the bare unit.
    void ShowVideo(const std::string& unit) override { calls.push_back("show " + unit); }
    void RequestInterstitial(const std::string& unit, const std::string&) override { calls.push_back(unit); }
    void ShowInterstitial(const std::string&) override {}
    void CreateBanner(const std::string& unit, BannerPosition) override { calls.push_back(unit); }
    void ShowBanner(const std::string&, bool) override {}
    void DestroyBanner(const std::string&) override {}

    // Requests for videos, interstitials and banners share this list, so a test also sees their
    // order among each other.
    std::vector<std::string> calls;
    // Showing a video does not remove it from here. A test that wants it used up erases it itself.
    std::set<std::string> videos;

private:
    std::function<void(AdEvent)> m_Report;
};

class Ads : public EngineTest {
protected:
    // The unit names are set and the provider is added before the controller, which is handed
    // neither of them.
    void Begin()
    {
        AdManagerSettings::Instance()->AndroidVideoID = {"A", "B", "C"};
        MainThreadQueue::initThreadQueue();
        Engine::SceneObject* object = Engine::SceneObject::Create("AdManager");
        m_Provider = object->AddComponent<ScriptedAds>();
        m_Ads = object->AddComponent<AdsController>();

        // The extra arguments are ignored, so one handler fits events that pass different things.
        const auto hear = [this](const std::string& text, auto&&...) { m_Heard.push_back(text); };
        m_Connections += m_Ads->MOnRewardedVideoLoadedEvent.Connect(hear);
        m_Connections += m_Ads->MOnRewardedVideoLoadedCacheEvent.Connect(hear);
        m_Connections += m_Ads->MOnRewardedVideoFailedEvent.Connect(hear);
        m_Connections += m_Ads->MOnRewardedVideoExpiredEvent.Connect(hear);
    }

    // The step lets the controller hear the answer. A test that wants to look before that calls
    // the provider directly.
    void Answer(Kind kind, const std::string& unit = {})
    {
        m_Provider->Answer(kind, unit);
        Step();
    }

    // Restarts first, so one test can go through several replies. The address has to be set after
    // the restart and before Begin creates the controller.
    void BeginWithRemote(HttpReply reply)
    {
        Restart();
        m_Server.Serve("/config", std::move(reply));
        PlatformSettings::Instance().remoteConfigUrl = m_Server.Url("/config");
        Begin();
        const auto connection = Engine::Logger::OnMessage().Connect([this](const Engine::LogEntry& entry) {
            // These are the two messages that end a fetch, one for success and one for failure,
            // spelled as they are logged.
            m_IsFetchOver |= entry.text == "Completed." || entry.text == "Faild.";
        });
        // The flag is cleared as it is read, or the next call would take the old fetch for its
        // own.
        ASSERT_TRUE(WaitFor([this] { return std::exchange(m_IsFetchOver, false); }));
        Step();
    }

    // Makes the controller ask for its banner, then its videos, then its interstitial. With
    // nothing set remotely this gives "banner", "A", "B", "C", "interstitial".
    std::vector<std::string> UnitsInUse()
    {
        m_Ads->LoadBanner();
        m_Ads->AutoCache();
        return Calls();
    }

    std::vector<std::string> Calls() { return std::exchange(m_Provider->calls, {}); }
    std::vector<std::string> Heard() { return std::exchange(m_Heard, {}); }

    Engine::Ref<ScriptedAds> m_Provider;
    Engine::Ref<AdsController> m_Ads;
    HttpServer m_Server;

private:
    std::vector<std::string> m_Heard;
    Engine::Connections m_Connections;
    bool m_IsFetchOver = false;
};

} // namespace

TEST_F(Ads, ALoadTriesTheUnitsInOrderUntilOneHasAVideo)
{
    Begin();
    m_Ads->LoadVideo();
    EXPECT_THAT(Calls(), ElementsAre("A"));
    Answer(Kind::LoadFailed, "A");
    Answer(Kind::LoadFailed, "B");
    EXPECT_THAT(Calls(), ElementsAre("B", "C"));

    m_Provider->Answer(Kind::Loaded, "C");
    EXPECT_FALSE(m_Ads->IsVideoReady()) << "the provider's thread must not reach the controller";
    // Runs past the time limit of a load, about 31 seconds, to show that a load that succeeded
    // does not fail afterwards.
    RunFor(40);
    EXPECT_THAT(Heard(), ElementsAre("OnRewardedVideoLoadedEvent"));
    EXPECT_TRUE(m_Ads->IsVideoReady());

    // The second show falls back on the unit of the first, for as long as the provider has its video.
    m_Ads->ShowVideo();
    // The controller no longer calls a video ready after a show, although the provider still has
    // the one for "C".
    EXPECT_FALSE(m_Ads->IsVideoReady());
    m_Ads->ShowVideo();
    // With the provider empty, the third show asks for nothing, hence two calls for three shows.
    m_Provider->videos.clear();
    m_Ads->ShowVideo();
    EXPECT_THAT(Calls(), ElementsAre("show C", "show C"));
}

TEST_F(Ads, ALoadFailsOnceWhenEveryUnitHas)
{
    Begin();
    m_Ads->LoadVideo();
    Answer(Kind::LoadFailed, "A");
    Answer(Kind::LoadFailed, "B");
    EXPECT_THAT(Heard(), IsEmpty());
    Answer(Kind::LoadFailed, "C");
    EXPECT_THAT(Heard(), ElementsAre("loadFailed"));
    // Runs past the time limit, which must not announce the same failure a second time.
    RunFor(40);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Ads, ALoadTimesOutOnceAndALateVideoIsKeptQuietly)
{
    Begin();
    m_Ads->LoadVideo();
    RunFor(10);
    // The second load starts the time again. Counted from the first, the limit would already have
    // passed at 40.9 seconds, where nothing has been heard yet. The failure comes between 30.9 and
    // 32.1 seconds after this call.
    m_Ads->LoadVideo();
    RunFor(30.9);
    EXPECT_THAT(Heard(), IsEmpty());
    RunFor(1.2);
    EXPECT_THAT(Heard(), ElementsAre("loadFailed"));

    // These answers arrive after the load was given up, so they are not announced, but the video
    // for "A" can still be shown.
    for (const char* unit : {"A", "B", "C"})
        Answer(Kind::LoadFailed, unit);
    Answer(Kind::Loaded, "A");
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_TRUE(m_Ads->IsVideoReady());
}

TEST_F(Ads, TheCacheAsksForWhatIsMissingOnItsTimerAndAfterEachVideo)
{
    Begin();
    Answer(Kind::Initialized);
    // The first round of requests comes about one second after the provider is ready.
    RunFor(0.9);
    EXPECT_THAT(Calls(), IsEmpty());
    RunFor(0.2);
    EXPECT_THAT(Calls(), ElementsAre("A", "B", "C", "interstitial"));

    // "A" fails and is not asked for again at once. It waits for the next round, about two minutes
    // after the first.
    Answer(Kind::LoadFailed, "A");
    Answer(Kind::Loaded, "B");
    Answer(Kind::Loaded, "C");
    m_Provider->Answer(Kind::Loaded, "interstitial", AdFormat::Interstitial);
    RunFor(119);
    EXPECT_THAT(Heard(), ElementsAre("Top", "MOnRewardedVideoLoadedCacheEvent"));
    EXPECT_THAT(Calls(), IsEmpty());
    RunFor(2);
    // "B", "C" and the interstitial are loaded, so only "A" is missing.
    EXPECT_THAT(Calls(), ElementsAre("A"));

    // The video is used up before its closing is reported. The controller then asks at once for
    // what is missing: "B", and "A", which has not been answered since.
    m_Provider->videos.erase("B");
    Answer(Kind::Closed, "B");
    EXPECT_THAT(Calls(), ElementsAre("A", "B"));

    // Only the loss of the last video is news.
    Answer(Kind::Expired, "B");
    m_Provider->videos.erase("C");
    Answer(Kind::Expired, "C");
    EXPECT_THAT(Heard(), ElementsAre("OnRewardedVideoExpiredEvent"));
}

TEST_F(Ads, RemoteListsReplaceOnlyTheUnitsThatTheyName)
{
    // The lists come as JSON inside a string here and as a plain object below, and both must work.
    // An empty list counts like an absent one, so the banner keeps its own unit.
    BeginWithRemote({R"({"mediationIds": "{\"videoIds\": [\"Y\", \"Z\"], \"bannerIds\": []}"})"});
    EXPECT_THAT(UnitsInUse(), ElementsAre("banner", "Y", "Z", "interstitial"));
    m_Ads->LoadVideo();
    EXPECT_THAT(Calls(), ElementsAre("Y"));

    // Nothing is left of the first reply after the restart: the videos are "A", "B" and "C" again.
    BeginWithRemote({R"({"mediationIds": {"bannerIds": ["b"], "interstIds": ["i"]}})"});
    EXPECT_THAT(UnitsInUse(), ElementsAre("b", "A", "B", "C", "i"));
}

// Each reply is paired with the number of "malformed" errors that it must log. The failed request
// has a good body, which must be ignored, and "{}" just names nothing, so neither logs an error.
TEST_F(Ads, AFailedOrMalformedRemoteValueChangesNothing)
{
    const std::pair<HttpReply, int> repliesAndErrors[] = {{{R"({"mediationIds": {"videoIds": ["Y"]}})", 500}, 0},
                                                          {{"{}"}, 0},
                                                          {{"<html>"}, 1},
                                                          {{R"({"mediationIds": "{"})"}, 1},
                                                          {{R"({"mediationIds": ["Y"]})"}, 1},
                                                          {{R"({"mediationIds": {"videoIds": null}})"}, 1},
                                                          {{R"({"mediationIds": {"videoIds": ["Y", 7]}})"}, 1},
                                                          {{std::string(30'000, '[') + std::string(30'000, ']')}, 1}};
    // A list with one wrong item is dropped whole, so the "Y" beside the 7 is not used either. The
    // last reply nests 30,000 arrays and must end in an ordinary error, not in an exhausted stack.
    for (const auto& [reply, errors] : repliesAndErrors) {
        // Cut to 60 characters, since the longest body has 60,000.
        SCOPED_TRACE(reply.body.substr(0, 60));
        BeginWithRemote(reply);
        EXPECT_THAT(UnitsInUse(), ElementsAre("banner", "A", "B", "C", "interstitial"));
        EXPECT_EQ(TakeErrors("malformed"), errors);
    }
}
