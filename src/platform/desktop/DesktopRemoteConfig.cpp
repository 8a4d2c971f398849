/*
 * Downloads a JSON object of settings and answers lookups from it. Fetch starts Download, whose
 * answer Read turns into strings in m_Fetched; these take effect only once ActivateFetched has
 * copied them to m_Active. GetValue looks there first and then among the defaults, so a fetch
 * without activation changes no lookup.
 */
#include "platform/desktop/DesktopRemoteConfig.h"

#include "engine/core/Logger.h"
#include "engine/core/text/Json.h"
#include "engine/services/net/WebRequest.h"
#include "framework/schedule/ScheduleManager.h"
#include "platform/PlatformSettings.h"

namespace {

constexpr std::size_t MaxAnswerBytes = 64 << 10;

} // namespace

void DesktopRemoteConfig::CheckDependencies(OnChecked onChecked)
{
    const std::string& url = PlatformSettings::Instance().remoteConfigUrl;
    // An empty address passes because Fetch counts it as a success.
    const bool isUsable = url.empty() || url.starts_with("http://") || url.starts_with("https://");
    onChecked(isUsable ? "" : "its address is not a web address");
}

void DesktopRemoteConfig::Fetch(OnFetched onFetched)
{
    const std::string& url = PlatformSettings::Instance().remoteConfigUrl;
    if (url.empty())
        return onFetched(true);
    // A fetch that is overtaken would otherwise outlive this object.
    m_Download.Stop();
    m_Download = Framework::ScheduleManager::Instance().StartRoutine(Download(url, std::move(onFetched)));
}

// The address is taken by value so that the coroutine's frame owns it while the download is
// suspended.
Engine::Routine DesktopRemoteConfig::Download(std::string url, OnFetched onFetched)
{
    const auto request = Engine::WebRequest::Get(
        url, {.timeoutSeconds = PlatformSettings::Instance().requestTimeoutSeconds, .maxBytes = MaxAnswerBytes});
    co_await request.Finished();
    onFetched(!request.Failed() && Read(request.Bytes()));
}

bool DesktopRemoteConfig::Read(const std::string& answer)
{
    try {
        const Engine::Json values = Engine::Json::Parse(answer);
        Values fetched;
        // A string is stored bare and another value as its JSON text: {"a": "x", "b": 5} gives x
        // and 5.
        for (const auto& [key, value] : values.AsObject())
            fetched[key] = value.IsString() ? value.AsString() : value.Dump();
        // Moving in only a complete result keeps the previously fetched values when parsing
        // throws.
        m_Fetched = std::move(fetched);
        return true;
    } catch (const Engine::DataError& error) {
        Engine::Logger::Error(std::string("The remote configuration is malformed: ") + error.what());
        return false;
    }
}

std::string DesktopRemoteConfig::GetValue(const std::string& key) const
{
    for (const Values* values : {&m_Active, &m_Defaults})
        if (const auto found = values->find(key); found != values->end())
            return found->second;
    return {};
}
