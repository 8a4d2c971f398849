#pragma once

#include "platform/SDKProviders.h"

// The desktop's services write to the `EventFile`. Nothing leaves the machine, and no key is written.

class DesktopAnalytics : public AnalyticsProvider {
public:
    void Start(const std::string& appKey, const std::string& channel) override;
    void Event(const std::string& eventId, const EventValues& label, std::optional<int> value) override;
    void StartLevel(const std::string& level) override;
    void FinishLevel(const std::string& level) override;
    void FailLevel(const std::string& level) override;
};

class DesktopAttribution : public AttributionProvider {
public:
    std::string DeviceId() const override;
    void Init(const Installation& installation) override;
    void TrackRichEvent(const std::string& eventName, const EventValues& values) override;
};

// The game counts as hidden while its window is minimised.
class DesktopSocial : public SocialProvider {
public:
    bool IsInitialized() const override { return m_IsInitialized; }
    void Init(std::function<void()> onInitialized, std::function<void(bool isGameShown)> onHideGame) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& eventName, const EventValues& values) override;

private:
    bool m_IsInitialized = false;
};
