#pragma once

#include "engine/core/Routine.h"
#include "platform/RemoteConfigProvider.h"

#include <map>

// Reads one JSON object of values by key from the address in the settings. Without an address a fetch succeeds at
// once and leaves the defaults in force. Everything happens on the main thread.
class DesktopRemoteConfig : public RemoteConfigProvider {
public:
    ~DesktopRemoteConfig() override { m_Download.Stop(); }

    void CheckDependencies(OnChecked onChecked) override;
    void SetDefault(const std::string& key, std::string value) override { m_Defaults[key] = std::move(value); }
    void Fetch(OnFetched onFetched) override;
    void ActivateFetched() override { m_Active = m_Fetched; }
    std::string GetValue(const std::string& key) const override;

private:
    using Values = std::map<std::string, std::string>;

    Engine::Routine Download(std::string url, OnFetched onFetched);
    bool Read(const std::string& answer);

    Values m_Defaults;
    Values m_Fetched;
    Values m_Active;
    Engine::RoutineHandle m_Download;
};
