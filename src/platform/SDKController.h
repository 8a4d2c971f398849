#pragma once

#include "engine/scene/Component.h"
#include "framework/Singleton.h"
#include "platform/SDKProviders.h"

#include <memory>
#include <optional>

// What the outside services are started with.
namespace SDKContent {
inline constexpr char Channel[] = "GooglePlay";
inline constexpr const char* AttributionAppid = Channel;
std::string AnalyticsAppid();
const std::string& ATTRIBUTION_DEV_KEY();
const std::string& GameURL();
const std::string& AdNetworkAppidIOS();
} // namespace SDKContent

// Starts the social, attribution and analytics services when it is first used, and passes the game's reports on.
// The game reports through the analytics functions of `Global`.
class SDKController : public Framework::Singleton<SDKController> {
public:
    SDKController();

    void LogEvent(const std::string& eventId, const EventValues& label, std::optional<int> value = {});
    void StartLevel(const std::string& level);
    // Code 0 is a finished level, any other a failed one.
    void OutLevel(const std::string& level, int code);
    void trackRichEvent(const std::string& eventName, const EventValues& eventValues);
    // There is no shop: the wish is only reported, and `callback` never runs.
    void BuyProductID(const std::string& id, const std::function<void()>& callback);
    // Opens the game's page in the store, if the settings name one.
    void Comment();

    // The game stands still while it is hidden, and goes on at the speed that it had: a slow motion goes on too.
    void OnHideGame(bool isGameShown);

private:
    void InitCallback();
    void SendSocialEvent();
    void InitAttribution();
    void InitAnalytics();

    std::unique_ptr<SocialProvider> m_Social;
    std::unique_ptr<AttributionProvider> m_Attribution;
    std::unique_ptr<AnalyticsProvider> m_Analytics;
    // The time scale to give back when the game is shown; empty while it is shown.
    std::optional<float> m_ShownScale;
};

// Starts the services with the scene, so that hiding the game pauses it even before its first report.
class SDKStarter : public Engine::Behaviour {
public:
    void Start() override { SDKController::Instance(); }
};

// Logs what the attribution service answers.
class AttributionCallbacks : public Engine::Component {
public:
    void ReceiveMessage(std::string_view name, const std::string& argument) override;
};
