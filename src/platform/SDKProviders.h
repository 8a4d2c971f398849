#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

// The outside services that `SDKController` reports to. They call back on the main thread.

using EventValues = std::map<std::string, std::string>;

class AnalyticsProvider {
public:
    virtual ~AnalyticsProvider() = default;

    virtual void Start(const std::string& appKey, const std::string& channel) = 0;
    virtual void Event(const std::string& eventId, const EventValues& label, std::optional<int> value) = 0;
    virtual void StartLevel(const std::string& level) = 0;
    virtual void FinishLevel(const std::string& level) = 0;
    virtual void FailLevel(const std::string& level) = 0;
};

class AttributionProvider {
public:
    struct Installation {
        std::string developerKey;
        std::string customerUserId;
        std::string appId;
        std::string androidId;
        std::string callbacksObject; // the scene object that its answers are sent to
    };

    virtual ~AttributionProvider() = default;

    // Its own name for this device.
    virtual std::string DeviceId() const = 0;
    virtual void Init(const Installation& installation) = 0;
    virtual void TrackRichEvent(const std::string& eventName, const EventValues& values) = 0;
};

class SocialProvider {
public:
    virtual ~SocialProvider() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onInitialized, std::function<void(bool isGameShown)> onHideGame) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& eventName, const EventValues& values) = 0;
};
