#pragma once

#include "framework/Singleton.h"
#include "platform/RemoteConfigProvider.h"

#include <memory>

// Fetches the text that may replace the advertisement units of the settings.
class RemoteAdConfig : public Framework::Singleton<RemoteAdConfig> {
public:
    using CompletionHandler = std::function<void(bool isFetched, std::string value)>;

    static constexpr const char* defaultConfig = "{}";

    RemoteAdConfig();

    void CheckDependencies(RemoteConfigProvider::OnChecked onChecked);
    // The handler is called once, on the thread on which the provider finishes.
    void fetch(CompletionHandler completionHandler);
    // The value in force.
    std::string RefrectProperties() const;
    void ConfigFetchComplete(bool /*isFetched*/) {}

private:
    std::unique_ptr<RemoteConfigProvider> m_Provider;
};
