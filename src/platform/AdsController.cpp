/*
 * Connects the game to one provider of advertisements: requests go down to the provider, and its
 * events come back through the main thread queue, update the marks kept for each unit and are
 * passed on to listeners. Rewarded videos load in two ways, told apart by `m_VideoSerial`: on
 * demand, trying unit after unit under a countdown, or in the background as a cache. Units come
 * from the settings asset at start and may later be replaced by a remote list. Start-up must set
 * the provider before an event or a remote list is handled, as neither path checks it.
 */
#include "platform/AdsController.h"

#include "engine/core/Logger.h"
#include "engine/core/RunLocal.h"
#include "engine/core/text/Json.h"
#include "engine/scene/SceneObject.h"
#include "platform/AdManagerSettings.h"
#include "platform/MainThreadQueue.h"
#include "platform/RemoteAdConfig.h"
#include "platform/desktop/DesktopAds.h"

#include <algorithm>

using Kind = AdEvent::Kind;

namespace {

constexpr float FirstCacheSeconds = 1;
constexpr int ProviderLogLevel = 20;
constexpr const char* VideoKeywords = "rewarded, video, desktop";
// So many units at the head of the list count as the best.
constexpr int TopUnitCount = 2;

Engine::RunLocal<Engine::Ref<AdsController>> s_Instance;

// A callback for any thread, which calls `handler` on the main thread if the controller is still there.
template <class... Args, class Handler>
std::function<void(Args...)> OnMainThread(Engine::Ref<AdsController> controller, Handler handler)
{
    // The arguments are captured by value because the queued call runs after this one may have
    // returned. The controller is tested inside the queued call, since it may be destroyed while
    // the call waits.
    return [controller, handler](Args... args) {
        MainThreadQueue::executeInUpdate([controller, handler, args...] {
            if (controller)
                std::invoke(handler, *controller, args...);
        });
    };
}

} // namespace

AdsController* AdsController::instance()
{
    return *s_Instance;
}

AdsController& AdsController::Instance()
{
    // Relies on Awake having run by the time AddComponent returns, since that is what fills the
    // slot read below.
    if (!instance())
        Engine::SceneObject::Create("AdManager")->AddComponent<AdsController>();
    return **s_Instance;
}

void AdsController::Awake()
{
    if (!instance())
        *s_Instance = this;
    InitAd();
}

void AdsController::InitAd()
{
    const AdManagerSettings* settings = AdManagerSettings::Instance();
    if (!settings)
        throw Engine::DataError("The settings asset AdManagerSettings is missing");
    m_TimeOut = settings->TimeOut;
    m_OffAutoRequest = settings->OffAutoRequest;
    m_Repeatime = settings->Repeatime;

    m_BannerUnits = {settings->AndroidBannerID};
    m_InterstitialUnits = {settings->AndroidInterstitialID};
    m_RewardedVideoUnits = settings->AndroidVideoID;
    // The lists get their marks before the provider starts, so that its first events and
    // BannerIsShow find the entries.
    AddUnitsToStateMaps(m_BannerUnits);
    AddUnitsToStateMaps(m_InterstitialUnits);
    AddUnitsToStateMaps(m_RewardedVideoUnits);

    *s_Instance = this;
    Engine::KeepAcrossScenes(*GetSceneObject());
    FetchRemoteUnits();
    AdStart();
}

void AdsController::AdStart()
{
    // A provider already placed on this object wins; the desktop one is added just when there is
    // none.
    m_Provider = GetComponent<AdProvider>();
    if (!m_Provider)
        m_Provider = GetSceneObject()->AddComponent<DesktopAds>();

    // The provider may report on any thread, so its callback is wrapped to reach OnProviderEvent
    // on the main thread.
    m_Provider->Initialize({.unit = IsUnitArrayNullOrEmpty(m_RewardedVideoUnits) ? "" : m_RewardedVideoUnits.front(),
                            .logLevel = ProviderLogLevel,
                            .report = OnMainThread<AdEvent>(this, &AdsController::OnProviderEvent)});
    m_Provider->LoadPlugins(AdFormat::Interstitial, m_InterstitialUnits);
    m_Provider->LoadPlugins(AdFormat::Banner, m_BannerUnits);
    m_Provider->LoadPlugins(AdFormat::RewardedVideo, m_RewardedVideoUnits);
}

void AdsController::AddUnitsToStateMaps(const Units& units)
{
    // Gives each unit an entry with both marks false. BannerIsShow reads with at(), which throws
    // for a unit without one.
    for (const std::string& unit : units)
        m_Marks[unit] = {};
}

// Remote units

void AdsController::FetchRemoteUnits()
{
    // An empty text means that the check found no problem, and the fetch starts only then. Both
    // answers return by way of the main thread.
    const auto onChecked = [](AdsController& self, const std::string& problem) {
        if (problem.empty())
            RemoteAdConfig::Instance().fetch(OnMainThread<bool, std::string>(&self, &AdsController::completionHandler));
        else
            Engine::Logger::Error("The remote configuration is not available: " + problem);
    };
    RemoteAdConfig::Instance().CheckDependencies(OnMainThread<std::string>(this, onChecked));
}

void AdsController::completionHandler(bool isFetched, const std::string& json)
{
    if (!isFetched)
        return;
    const auto replace = [this](const Engine::Json& lists, const std::string& name, AdFormat format, Units& units) {
        // Collected aside first, so that a list which throws halfway leaves the current units as
        // they were.
        Units remote;
        if (const Engine::Json* list = lists.Find(name))
            for (const Engine::Json& unit : list->AsArray())
                remote.push_back(unit.AsString());
        // A list that is absent or empty keeps the units from the settings.
        if (remote.empty())
            return;
        units = std::move(remote);
        Engine::Logger::Info(name + ": " + units.front());
        AddUnitsToStateMaps(units);
        m_Provider->LoadPlugins(format, units);
    };
    try {
        const Engine::Json lists = Engine::Json::Parse(json);
        if (!lists.IsObject())
            throw Engine::DataError("it is no object");
        // The lists are applied one by one: if "videoIds" throws, the banner and interstitial
        // units replaced before it stay replaced.
        replace(lists, "bannerIds", AdFormat::Banner, m_BannerUnits);
        replace(lists, "interstIds", AdFormat::Interstitial, m_InterstitialUnits);
        replace(lists, "videoIds", AdFormat::RewardedVideo, m_RewardedVideoUnits);
    } catch (const Engine::DataError& error) {
        Engine::Logger::Error(std::string("The remote list of units is malformed: ") + error.what());
    }
}

// Rewarded videos

bool AdsController::IsVideoReady() const
{
    for (const std::string& unit : m_RewardedVideoUnits) {
        if (!IsLoaded(unit))
            continue;
        if (unit.empty())
            return false;
        // Both must agree: the mark says that a load was reported, and the provider says that the
        // video is still there.
        if (m_Provider->HasVideo(unit))
            return true;
    }
    return false;
}

void AdsController::ShowVideo()
{
    // The list order is the order of preference. When nothing matches, `m_VideoId` keeps the unit
    // of the last choice, which is tried if the provider still has it.
    const auto ready = std::ranges::find_if(
        m_RewardedVideoUnits, [this](const std::string& unit) { return IsLoaded(unit) && m_Provider->HasVideo(unit); });
    if (ready != m_RewardedVideoUnits.end())
        m_VideoId = *ready;
    if (m_VideoId.empty() || !m_Provider->HasVideo(m_VideoId))
        return;
    // Cleared before showing, so the unit does not count as loaded again until a new `Loaded`
    // event arrives.
    m_Marks[m_VideoId].isLoaded = false;
    ShowVideo(m_VideoId);
}

void AdsController::ShowVideo(const std::string& unit)
{
    m_Provider->ShowVideo(unit);
}

void AdsController::RequestVideo(const std::string& unit)
{
    m_Provider->RequestVideo(unit, VideoKeywords);
}

void AdsController::AutoCache()
{
    // Marks the coming answers as background loads: a success is announced as cached and a failure
    // stays silent.
    if (!IsUnitArrayNullOrEmpty(m_RewardedVideoUnits))
        m_VideoSerial = NoLoad;
    for (const std::string& unit : m_RewardedVideoUnits)
        if (!m_Provider->HasVideo(unit))
            RequestVideo(unit);
    // Just the first interstitial unit is kept loaded, the same one that ShowInterstitial uses.
    if (!IsUnitArrayNullOrEmpty(m_InterstitialUnits) && !IsLoaded(m_InterstitialUnits.front()))
        LoadInterstitia();
}

void AdsController::LoadVideo()
{
    if (IsUnitArrayNullOrEmpty(m_RewardedVideoUnits))
        return;
    m_CountdownTime = m_TimeOut;
    // The old countdown is stopped before the new one starts; otherwise two routines would lower
    // the same counter.
    m_CountDown.Stop();
    m_CountDown = StartRoutine(CountDown());
    // Set before the request, so that the answer is counted towards this load and a failure moves
    // on to unit 1.
    m_VideoSerial = 0;
    RequestVideo(m_RewardedVideoUnits.front());
}

Engine::Routine AdsController::CountDown()
{
    // Zero is counted too, so a time-out of 30 makes 31 waits of one second. Running out leaves
    // the counter at -1, which OnRewardedVideoLoadedEvent uses to recognise a late answer.
    for (; m_CountdownTime >= 0; --m_CountdownTime)
        co_await Engine::Seconds(1);
    VideoLoadFailedCallBack();
}

void AdsController::VideoLoadFailed()
{
    // With three units, failures move the index from 0 to 1 and 2, requesting each; the third
    // failure makes it 3, which ends the search. After a time-out the remaining units are still
    // tried, but a failure is not reported twice.
    if (++m_VideoSerial < std::ssize(m_RewardedVideoUnits)) {
        RequestVideo(m_RewardedVideoUnits[m_VideoSerial]);
    } else if (m_CountDown.IsRunning()) {
        // Otherwise the time-out has reported this load already.
        m_CountDown.Stop();
        VideoLoadFailedCallBack();
    }
}

void AdsController::VideoLoadFailedCallBack()
{
    MOnRewardedVideoFailedEvent("loadFailed", "loadFailed");
}

// Banners and interstitials

void AdsController::LoadBanner()
{
    if (!IsUnitArrayNullOrEmpty(m_BannerUnits))
        m_Provider->CreateBanner(m_BannerUnits.front(), BannerPosition::BottomCenter);
}

void AdsController::SetBannerShown(bool isShown)
{
    if (IsUnitArrayNullOrEmpty(m_BannerUnits))
        return;
    m_Provider->ShowBanner(m_BannerUnits.front(), isShown);
    // Records what was last asked for, not what the provider has on screen.
    m_Marks[m_BannerUnits.front()].isShown = isShown;
}

void AdsController::DestroyBannerAd()
{
    if (IsUnitArrayNullOrEmpty(m_BannerUnits))
        return;
    m_Provider->DestroyBanner(m_BannerUnits.front());
    m_Marks[m_BannerUnits.front()].isShown = false;
}

bool AdsController::BannerIsShow() const
{
    return !IsUnitArrayNullOrEmpty(m_BannerUnits) && m_Marks.at(m_BannerUnits.front()).isShown;
}

void AdsController::LoadInterstitia()
{
    if (!IsUnitArrayNullOrEmpty(m_InterstitialUnits))
        m_Provider->RequestInterstitial(m_InterstitialUnits.front(), "");
}

bool AdsController::ShowInterstitial()
{
    // A call that comes too early starts a load, so a later call can succeed. With no units,
    // LoadInterstitia does nothing.
    if (IsUnitArrayNullOrEmpty(m_InterstitialUnits) || !IsLoaded(m_InterstitialUnits.front())) {
        LoadInterstitia();
        return false;
    }
    // Cleared before showing; the next show has to wait for another `Loaded` event.
    m_Marks[m_InterstitialUnits.front()].isLoaded = false;
    m_Provider->ShowInterstitial(m_InterstitialUnits.front());
    return true;
}

// The provider's events

void AdsController::OnProviderEvent(const AdEvent& event)
{
    // Handled ahead of the formats, as it concerns the provider as a whole.
    if (event.kind == Kind::Initialized)
        return OnSdkInitializedEvent();
    // Set before the event is passed on, so a listener that asks at once whether the advertisement
    // is ready gets the new state.
    if (event.kind == Kind::Loaded)
        m_Marks[event.unit].isLoaded = true;

    switch (event.format) {
    case AdFormat::RewardedVideo: return OnRewardedVideoEvent(event);
    case AdFormat::Interstitial: return OnInterstitialEvent(event);
    case AdFormat::Banner: return OnBannerEvent(event);
    }
}

void AdsController::OnSdkInitializedEvent()
{
    // The first run comes after one second, then one every `m_Repeatime` seconds, 120 unless the
    // settings differ. Switching this off stops the timer, but closing a video still refills the
    // cache.
    if (!m_OffAutoRequest)
        InvokeRepeating([this] { AutoCache(); }, FirstCacheSeconds, m_Repeatime);
}

void AdsController::OnRewardedVideoEvent(const AdEvent& event)
{
    switch (event.kind) {
    case Kind::Loaded: return OnRewardedVideoLoadedEvent(event.unit);
    case Kind::LoadFailed: return OnRewardedVideoFailedEvent();
    case Kind::Shown: return OnRewardedVideoShownEvent();
    case Kind::ShowFailed: return OnRewardedVideoFailedToPlayEvent(event.text);
    case Kind::Clicked: return OnRewardedVideoClickedEvent();
    case Kind::Expired: return OnRewardedVideoExpiredEvent();
    case Kind::Rewarded: return OnRewardedVideoReceivedRewardEvent(event.text, event.value);
    case Kind::Closed: return OnRewardedVideoClosedEvent();
    case Kind::Initialized: return;
    }
}

void AdsController::OnRewardedVideoFailedEvent()
{
    // A failed background load is not announced; the next AutoCache requests the unit again if the
    // provider still has no video for it.
    if (m_VideoSerial != NoLoad)
        VideoLoadFailed();
}

void AdsController::OnRewardedVideoFailedToPlayEvent(const std::string& error)
{
    MOnRewardedVideoFailedToPlayEvent("OnRewardedVideoFailedToPlayEvent", error);
}

void AdsController::OnRewardedVideoExpiredEvent()
{
    // Listeners hear of an expiry only when no other video is ready to take its place.
    if (!IsVideoReady())
        MOnRewardedVideoExpiredEvent("OnRewardedVideoExpiredEvent");
}

void AdsController::OnRewardedVideoReceivedRewardEvent(const std::string& label, float amount)
{
    MOnRewardedVideoReceivedRewardEvent("Received", label, amount);
}

void AdsController::OnRewardedVideoClosedEvent()
{
    MOnRewardedVideoClosedEvent("OnRewardedVideoClosedEvent");
    // Ends the on-demand state, so the loads that AutoCache starts now are announced as cached.
    m_VideoSerial = NoLoad;
    AutoCache();
}

void AdsController::OnRewardedVideoLoadedEvent(const std::string& unit)
{
    if (m_VideoSerial != NoLoad) {
        m_CountDown.Stop();
        // A counter below 1 means that the countdown has run down, so a load arriving after the
        // reported failure is not announced.
        if (m_CountdownTime >= 1)
            MOnRewardedVideoLoadedEvent("OnRewardedVideoLoadedEvent");
        return;
    }
    // Searching from the back finds the last place of a unit, and the distance to rend() is that
    // place counted from 1. In a list a, b, c, unit b gives 2 and counts as "Top", while c gives 3
    // and does not.
    const auto last = std::find(m_RewardedVideoUnits.rbegin(), m_RewardedVideoUnits.rend(), unit);
    const bool isTop = last != m_RewardedVideoUnits.rend() && m_RewardedVideoUnits.rend() - last <= TopUnitCount;
    MOnRewardedVideoLoadedCacheEvent(isTop ? "Top" : "MOnRewardedVideoLoadedCacheEvent");
}

void AdsController::OnInterstitialEvent(const AdEvent& event)
{
    switch (event.kind) {
    case Kind::Loaded: return OnInterstitialLoadedEvent();
    // Listeners get the same event for a failed load and a failed show; just the error text can
    // tell them apart.
    case Kind::LoadFailed:
    case Kind::ShowFailed: return OnInterstitialFailedEvent(event.text);
    case Kind::Shown: return OnInterstitialShownEvent();
    case Kind::Clicked: return OnInterstitialClickedEvent();
    case Kind::Closed: return OnInterstitialDismissedEvent();
    default: return;
    }
}

void AdsController::OnInterstitialDismissedEvent()
{
    // The next interstitial is requested before listeners run, so it is already on its way when
    // they react.
    LoadInterstitia();
    MOnInterstitialDismissedEvent("OnInterstitialDismissedEvent");
}

void AdsController::OnBannerEvent(const AdEvent& event)
{
    switch (event.kind) {
    case Kind::Loaded: return OnAdLoadedEvent(event.value);
    case Kind::LoadFailed: return OnAdFailedEvent(event.text);
    case Kind::Clicked: return OnAdClickedEvent();
    // A banner's other events, such as `Shown` and `Closed`, are dropped here without a notice.
    default: return;
    }
}
