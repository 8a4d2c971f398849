#pragma once

#include "engine/core/Event.h"
#include "platform/AdProvider.h"

#include <map>
#include <string>
#include <vector>

// The start scene's link to the provider of advertisements: the `AdProvider` beside it, or else the desktop's. It
// keeps rewarded videos loaded and passes the provider's events on, on the main thread, by way of `MainThreadQueue`.
class AdsController : public Engine::Behaviour {
public:
    using Units = std::vector<std::string>;
    using Notice = Engine::Event<const std::string&>;
    using Failure = Engine::Event<const std::string&, const std::string&>;

    // Null while the scene has none.
    static AdsController* instance();
    // Makes one when the scene has none.
    static AdsController& Instance();

    void Awake() override;

    bool IsVideoReady() const;
    // The first video that is ready, or else that of the last show if the provider still has it.
    void ShowVideo();
    void ShowVideo(const std::string& unit);
    void RequestVideo(const std::string& unit);
    // Tries the video units in order, under a time-out. Asking again starts both afresh.
    void LoadVideo();
    // Requests whatever is not loaded. It runs by itself, on a timer and after every video.
    void AutoCache();

    // These use the first unit of their kind, and do nothing without one.
    void LoadBanner();
    void ShowBannerAd() { SetBannerShown(true); }
    void HideBannerAd() { SetBannerShown(false); }
    void DestroyBannerAd();
    bool BannerIsShow() const;
    void LoadInterstitia();
    // False, and one is requested, when none is loaded.
    bool ShowInterstitial();

    // Takes over the unit lists of a remote configuration. Main thread only.
    void completionHandler(bool isFetched, const std::string& json);

    Notice MOnRewardedVideoLoadedEvent;
    Notice MOnRewardedVideoLoadedCacheEvent;
    Failure MOnRewardedVideoFailedEvent;
    Notice MOnRewardedVideoShownEvent;
    Notice MOnRewardedVideoClickedEvent;
    Notice MOnRewardedVideoExpiredEvent;
    Failure MOnRewardedVideoFailedToPlayEvent;
    // "Received", the reward's label, and its amount.
    Engine::Event<const std::string&, const std::string&, float> MOnRewardedVideoReceivedRewardEvent;
    Notice MOnRewardedVideoClosedEvent;

    // With the banner's height.
    Engine::Event<const std::string&, float> MOnAdLoadedEvent;
    Failure MOnAdFailedEvent;
    Notice MOnAdClickedEvent;

    Notice MOnInterstitialLoadedEvent;
    Notice MOnInterstitialDismissedEvent;
    Notice MOnInterstitialShownEvent;
    Notice MOnInterstitialClickedEvent;
    Failure MOnInterstitialFailedEvent;

private:
    static constexpr int NoLoad = -1;

    void InitAd();
    void AdStart();
    void FetchRemoteUnits();
    static bool IsUnitArrayNullOrEmpty(const Units& units) { return units.empty(); }
    void AddUnitsToStateMaps(const Units& units);
    bool IsLoaded(const std::string& unit) const { return m_Marks.contains(unit) && m_Marks.at(unit).isLoaded; }
    void SetBannerShown(bool isShown);

    Engine::Routine CountDown();
    void VideoLoadFailed();
    void VideoLoadFailedCallBack();

    void OnProviderEvent(const AdEvent& event);
    void OnSdkInitializedEvent();

    void OnRewardedVideoEvent(const AdEvent& event);
    void OnRewardedVideoLoadedEvent(const std::string& unit);
    void OnRewardedVideoFailedEvent();
    void OnRewardedVideoShownEvent() { MOnRewardedVideoShownEvent("OnRewardedVideoShownEvent"); }
    void OnRewardedVideoFailedToPlayEvent(const std::string& error);
    void OnRewardedVideoClickedEvent() { MOnRewardedVideoClickedEvent("OnRewardedVideoClickedEvent"); }
    void OnRewardedVideoExpiredEvent();
    void OnRewardedVideoReceivedRewardEvent(const std::string& label, float amount);
    void OnRewardedVideoClosedEvent();

    void OnInterstitialEvent(const AdEvent& event);
    void OnInterstitialLoadedEvent() { MOnInterstitialLoadedEvent("OnInterstitialLoadedEvent"); }
    void OnInterstitialFailedEvent(const std::string& error)
    {
        MOnInterstitialFailedEvent("OnInterstitialFailedEvent", error);
    }
    void OnInterstitialShownEvent() { MOnInterstitialShownEvent("OnInterstitialShownEvent"); }
    void OnInterstitialClickedEvent() { MOnInterstitialClickedEvent("OnInterstitialClickedEvent"); }
    void OnInterstitialDismissedEvent();

    void OnBannerEvent(const AdEvent& event);
    void OnAdLoadedEvent(float height) { MOnAdLoadedEvent("OnAdLoadedEvent", height); }
    void OnAdFailedEvent(const std::string& error) { MOnAdFailedEvent("OnAdFailedEvent", error); }
    void OnAdClickedEvent() { MOnAdClickedEvent("OnAdClickedEvent"); }

    struct Marks {
        bool isLoaded = false;
        bool isShown = false;
    };

    Engine::Ref<AdProvider> m_Provider;
    Units m_BannerUnits;
    Units m_InterstitialUnits;
    Units m_RewardedVideoUnits;
    std::map<std::string, Marks> m_Marks;

    int m_VideoSerial = 0;   // the unit that a load on demand is trying, or `NoLoad`
    int m_CountdownTime = 0; // seconds left of its time-out
    Engine::RoutineHandle m_CountDown;
    std::string m_VideoId; // the unit that was last chosen for showing

    int m_TimeOut = 0;
    bool m_OffAutoRequest = false;
    float m_Repeatime = 0;
};
