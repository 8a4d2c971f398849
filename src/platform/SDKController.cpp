/*
 * Starts the social, attribution and analytics services in the constructor and forwards the game's
 * reports to them. The social service calls back into InitCallback once its start has ended, and
 * into OnHideGame when the game is hidden or shown, which stops and resumes the time scale. The
 * functions of SDKContent fetch the keys from the settings when they are asked for, and
 * AttributionCallbacks logs the messages it receives.
 */
#include "platform/SDKController.h"

#include "engine/backend/Screen.h"
#include "engine/core/Logger.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Device.h"
#include "framework/Log.h"
#include "platform/AdManagerSettings.h"
#include "platform/PlatformSettings.h"
#include "platform/desktop/DesktopSDKs.h"

std::string SDKContent::AnalyticsAppid()
{
    const AdManagerSettings* settings = AdManagerSettings::Instance();
    // Missing settings give an empty id, so analytics is still started and the constructor goes
    // on.
    return settings ? settings->AndroidAnalyticsAppid : "";
}

const std::string& SDKContent::ATTRIBUTION_DEV_KEY()
{
    return PlatformSettings::Instance().attributionDevKey;
}

const std::string& SDKContent::GameURL()
{
    return PlatformSettings::Instance().storePageUrl;
}

const std::string& SDKContent::AdNetworkAppidIOS()
{
    return PlatformSettings::Instance().adNetworkAppidIOS;
}

SDKController::SDKController()
    : m_Social(std::make_unique<DesktopSocial>()),
      m_Attribution(std::make_unique<DesktopAttribution>()),
      m_Analytics(std::make_unique<DesktopAnalytics>())
{
    // If the service is already running there is no start to wait for, so the follow-up is called
    // directly.
    if (m_Social->IsInitialized())
        InitCallback();
    else
        m_Social->Init([this] { InitCallback(); }, [this](bool isGameShown) { OnHideGame(isGameShown); });
    InitAttribution();
    InitAnalytics();
}

void SDKController::InitCallback()
{
    // The callback says that the start has ended, not that it succeeded, so the state is asked
    // again before anything is sent.
    if (!m_Social->IsInitialized())
        return Engine::Logger::Info("The social service failed to start");
    m_Social->ActivateApp();
    SendSocialEvent();
}

void SDKController::SendSocialEvent()
{
    // Sent after each successful start of the social service, whatever the player has done in a
    // tutorial.
    m_Social->LogAppEvent("CompletedTutorial",
                          {{"contentId", "tutorial_step_1"},
                           {"description", "First step in the tutorial, clicking the first button!"},
                           {"success", "1"}});
}

// Hidden at a scale of 0.3, the game stores 0.3 and stops at 0. A second hide notice sees 0 with a
// value already stored and keeps 0.3, which showing the game gives back. If the game was paused at
// 0 with nothing stored, 1 is stored instead.
void SDKController::OnHideGame(bool isGameShown)
{
    if (isGameShown) {
        // The stored scale is used up when it is given back, so a repeated shown notice does not
        // override a scale that the game has set since.
        if (m_ShownScale)
            Engine::Time::SetScale(*std::exchange(m_ShownScale, std::nullopt));
        return;
    }
    // The game may be told again while it is hidden. A scale above 0 then is that of a slow motion that began or ended
    // in the frame that hid the game, and the one to go on with; a paused game must not stay paused.
    if (const float scale = Engine::Time::Scale(); scale > 0)
        m_ShownScale = scale;
    else if (!m_ShownScale)
        m_ShownScale = 1;
    Engine::Time::SetScale(0);
}

void SDKController::InitAttribution()
{
    const std::string callbacksName = Engine::ComponentTypeOf<AttributionCallbacks>.Name();
    if (Engine::SceneObject* holder = Engine::SceneObject::Find("SdkObject")) {
        holder->AddComponent<AttributionCallbacks>();
        Engine::SceneObject::Create(callbacksName)->GetTransform()->SetParent(holder->GetTransform());
    } else {
        Framework::Log::ShowError("NOT FIND SdkObject");
    }
    // Runs even when SdkObject was not found: the service still starts, but no object was created
    // above to take its answers. DeviceId is asked before Init, because its result is part of what
    // Init receives.
    m_Attribution->Init({.developerKey = SDKContent::ATTRIBUTION_DEV_KEY(),
                         .customerUserId = m_Attribution->DeviceId(),
                         .appId = Engine::Device::ApplicationIdentifier,
                         .androidId = Engine::Device::UniqueIdentifier(),
                         .callbacksObject = callbacksName});
}

void SDKController::InitAnalytics()
{
    m_Analytics->Start(SDKContent::AnalyticsAppid(), SDKContent::Channel);
}

void SDKController::LogEvent(const std::string& eventId, const EventValues& label, std::optional<int> value)
{
    m_Analytics->Event(eventId, label, value);
}

void SDKController::StartLevel(const std::string& level)
{
    m_Analytics->StartLevel(level);
}

void SDKController::OutLevel(const std::string& level, int code)
{
    if (code == 0)
        m_Analytics->FinishLevel(level);
    else
        m_Analytics->FailLevel(level);
}

// Goes to the attribution service, whereas LogEvent goes to analytics; an event meant for both
// needs both calls.
void SDKController::trackRichEvent(const std::string& eventName, const EventValues& eventValues)
{
    m_Attribution->TrackRichEvent(eventName, eventValues);
}

void SDKController::BuyProductID(const std::string& id, const std::function<void()>& /*callback*/)
{
    Engine::Logger::Info("BuyProductID");
    LogEvent("BuyProductID", {{"product", id}});
}

void SDKController::Comment()
{
    if (!SDKContent::GameURL().empty())
        Engine::Screen::OpenInBrowser(SDKContent::GameURL());
}

// Takes messages of any name and only logs them, so no answer changes the game's state.
void AttributionCallbacks::ReceiveMessage(std::string_view name, const std::string& argument)
{
    Framework::Log::Show("{0}: {1}", name, argument);
}
