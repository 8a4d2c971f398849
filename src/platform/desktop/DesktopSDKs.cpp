/*
 * Records analytics, attribution and social events in a local file. The provider methods name the
 * service and the event, pack the details as JSON and hand them through Record to the shared
 * EventFile. Separately, DesktopSocial::Init gives its show-and-hide callback to WindowWatcher,
 * which calls it from the pause and late-update hooks.
 */
#include "platform/desktop/DesktopSDKs.h"

#include "engine/Runtime.h"
#include "engine/services/Device.h"
#include "framework/Manager.h"
#include "platform/desktop/EventFile.h"

using Engine::Json;

class WindowWatcher : public Framework::Manager<WindowWatcher> {
public:
    // The callback's argument means "shown", so the hidden flag is negated.
    void OnApplicationPause(bool isHidden) override { onHideGame(!isHidden); }

    // Said again in every hidden frame: the window may have been minimised before the watch began, and the frame in
    // which that happens still runs, and may start a slow motion that would set the clock going.
    void LateUpdate() override
    {
        if (Engine::Application::IsHidden())
            onHideGame(false);
    }

    // Filled by DesktopSocial::Init, and replaced if that runs again. Calling it while empty would
    // throw std::bad_function_call.
    std::function<void(bool isGameShown)> onHideGame;
};

namespace {

constexpr const char* Analytics = "analytics";
constexpr const char* Attribution = "attribution";
constexpr const char* Social = "social";

void Record(const char* service, const std::string& event, Json::Object details = {})
{
    EventFile::Instance().Append(service, event, std::move(details));
}

Json ToJson(const EventValues& values)
{
    return Json::Object(values.begin(), values.end());
}

} // namespace

void DesktopAnalytics::Start(const std::string& /*appKey*/, const std::string& channel)
{
    Record(Analytics, "Start", {{"channel", channel}});
}

void DesktopAnalytics::Event(const std::string& eventId, const EventValues& label, std::optional<int> value)
{
    Json::Object details{{"label", ToJson(label)}};
    // The member is left out when no value was given, so a recorded 0 is a real 0.
    if (value)
        details.emplace_back("value", *value);
    Record(Analytics, eventId, std::move(details));
}

void DesktopAnalytics::StartLevel(const std::string& level)
{
    Record(Analytics, "StartLevel", {{"level", level}});
}

void DesktopAnalytics::FinishLevel(const std::string& level)
{
    Record(Analytics, "FinishLevel", {{"level", level}});
}

void DesktopAnalytics::FailLevel(const std::string& level)
{
    Record(Analytics, "FailLevel", {{"level", level}});
}

std::string DesktopAttribution::DeviceId() const
{
    return Engine::Device::UniqueIdentifier();
}

void DesktopAttribution::Init(const Installation& installation)
{
    Record(Attribution, "Init", {{"application", installation.appId}, {"user", installation.customerUserId}});
}

void DesktopAttribution::TrackRichEvent(const std::string& eventName, const EventValues& values)
{
    Record(Attribution, eventName, {{"values", ToJson(values)}});
}

void DesktopSocial::Init(std::function<void()> onInitialized, std::function<void(bool isGameShown)> onHideGame)
{
    // The watcher and the flag are set before onInitialized runs, because that callback is called
    // from within Init and may already ask IsInitialized.
    WindowWatcher::Instance().onHideGame = std::move(onHideGame);
    m_IsInitialized = true;
    onInitialized();
}

void DesktopSocial::ActivateApp()
{
    Record(Social, "ActivateApp");
}

void DesktopSocial::LogAppEvent(const std::string& eventName, const EventValues& values)
{
    Record(Social, eventName, {{"values", ToJson(values)}});
}
