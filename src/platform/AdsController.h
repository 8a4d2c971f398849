#pragma once

#include "engine/core/Event.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Component.h"

#include <string>

// The start scene's link to the provider of advertisements. It keeps rewarded videos loaded and passes the provider's
// events on, on the main thread.
class AdsController : public Engine::Behaviour {
public:
    using Notice = Engine::Event<const std::string&>;
    using Failure = Engine::Event<const std::string&, const std::string&>;

    // Null while the scene has none.
    static AdsController* instance() { return *s_Instance; }

    bool IsVideoReady();
    // Does nothing unless a video is ready.
    void ShowVideo();
    // Tries the video units in order, under a time-out.
    void LoadVideo();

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
    static inline Engine::RunLocal<Engine::Ref<AdsController>> s_Instance;
};
