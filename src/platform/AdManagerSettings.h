#pragma once

#include <string>
#include <vector>

namespace Engine {
class FieldList;
}

// The built-in settings asset "AdManagerSettings".
struct AdManagerSettings {
    // Loaded on first use; null when the asset is missing.
    static AdManagerSettings* Instance();

    void DescribeFields(Engine::FieldList& fields);

    std::string AndroidBannerID;
    std::string AndroidInterstitialID;
    std::vector<std::string> AndroidVideoID; // in the order in which they are tried
    std::string AndroidAnalyticsAppid;

    std::string iOSBannerID;
    std::string iOSInterstitialID;
    std::vector<std::string> iOSVideoID;
    std::string iOSAnalyticsAppid;
    std::string YouIosAdNetworkId;
    std::string AppleID;

    bool OffAutoRequest = false;
    float Repeatime = 120; // seconds between automatic requests
    int TimeOut = 30;      // seconds that a load on demand may take
};

namespace TarrowmixVersion {
inline constexpr const char* Ad_Version = "1.2.4";
}
