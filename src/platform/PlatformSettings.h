#pragma once

#include <string>
#include <vector>

namespace Engine {
class FieldList;
}

// The addresses and keys of a deployment, from the built-in settings asset of this name, which says what they are.
struct PlatformSettings {
    struct TimeServer {
        void DescribeFields(Engine::FieldList& fields);

        std::string host;
        std::string address;
    };

    // Main thread only.
    static PlatformSettings& Instance();

    PlatformSettings();

    std::string remoteConfigUrl;
    std::string avatarServer;
    std::string storePageUrl;

    std::string beijingTimeUrl;
    std::string standardTimeUrl;
    std::string millisecondsUrl;
    std::string dateHeaderUrl;
    std::vector<TimeServer> daytimeServers;
    int daytimePort = 0;

    float requestTimeoutSeconds = 0;

    std::string attributionDevKey;
    std::string adNetworkAppidIOS;
};
