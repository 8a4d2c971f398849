#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

enum class AdFormat { Banner, Interstitial, RewardedVideo };

enum class BannerPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };

struct AdEvent {
    enum class Kind { Initialized, Loaded, LoadFailed, Shown, ShowFailed, Clicked, Expired, Rewarded, Closed };

    Kind kind;
    AdFormat format;
    std::string unit;
    // The error of a failure, or the label of a reward.
    std::string text = {};
    // The amount of a reward, or the height of a loaded banner.
    float value = 0;
};

// A source of advertisements, as a component beside the `AdsController`. A unit names one place that it can fill.
class AdProvider : public Engine::Behaviour {
public:
    struct Configuration {
        std::string unit;
        int logLevel = 0;
        // May be called on any thread.
        std::function<void(AdEvent)> report;
    };

    virtual void Initialize(Configuration configuration) = 0;
    // Tells it of units before they are requested.
    virtual void LoadPlugins(AdFormat format, const std::vector<std::string>& units) = 0;

    // Each request is answered by `Loaded` or `LoadFailed`. Nothing about the player or their location goes with it.
    virtual void RequestVideo(const std::string& unit, const std::string& keywords) = 0;
    virtual bool HasVideo(const std::string& unit) const = 0;
    virtual void ShowVideo(const std::string& unit) = 0;

    virtual void RequestInterstitial(const std::string& unit, const std::string& keywords) = 0;
    virtual void ShowInterstitial(const std::string& unit) = 0;

    // It appears as soon as it has loaded, unless it was hidden meanwhile.
    virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& unit, bool isShown) = 0;
    virtual void DestroyBanner(const std::string& unit) = 0;
};
