/*
 * Narrows a general configuration provider to one key, whose text describes the advertisement
 * units. The constructor sets a default, fetch asks the provider and activates the result, and
 * RefrectProperties reads the value in force.
 */
#include "platform/RemoteAdConfig.h"

#include "engine/core/Logger.h"
#include "platform/desktop/DesktopRemoteConfig.h"

namespace {

constexpr const char* UnitsKey = "mediationIds";

} // namespace

RemoteAdConfig::RemoteAdConfig() : m_Provider(std::make_unique<DesktopRemoteConfig>())
{
    m_Provider->SetDefault(UnitsKey, defaultConfig);
}

void RemoteAdConfig::CheckDependencies(RemoteConfigProvider::OnChecked onChecked)
{
    m_Provider->CheckDependencies(std::move(onChecked));
}

void RemoteAdConfig::fetch(CompletionHandler completionHandler)
{
    // Capturing this relies on the provider not calling back after its destruction, since this
    // object owns the provider.
    m_Provider->Fetch([this, completionHandler = std::move(completionHandler)](bool isFetched) {
        if (!isFetched) {
            completionHandler(false, "");
            Engine::Logger::Info("Faild.");
            return;
        }
        Engine::Logger::Info("Completed.");
        // Must precede the read below: until it is activated, a fetched value is not in force and
        // the handler would get the earlier one.
        m_Provider->ActivateFetched();
        completionHandler(true, RefrectProperties());
    });
}

std::string RemoteAdConfig::RefrectProperties() const
{
    const std::string value = m_Provider->GetValue(UnitsKey);
    Engine::Logger::Info("RefrectProperties-" + value);
    return value;
}
