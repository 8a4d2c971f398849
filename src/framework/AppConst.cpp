/*
 * Holds the settings that a deployment may change and hands them to the rest of the program. The
 * Settings constructor fills them from a built-in asset, and the small functions below read them
 * through GetSettings.
 */
#include "framework/AppConst.h"

#include "engine/core/RunLocal.h"
#include "engine/services/Device.h"
#include "engine/services/bundles/TextAsset.h"

namespace Framework::AppConst {

namespace {

Engine::RunLocal<Settings> s_Settings;

} // namespace

Settings::Settings()
{
    const auto asset = Engine::ResolveAsset<Engine::SettingsAsset>("builtin/AppSettings");
    Engine::AtPlace("AppSettings", [&] {
        const Engine::Json& values = asset->Values();
        // `userId` is not read from the asset: it starts empty and is set through GetSettings.
        resourceServer = values.At("resourceServer").AsString();
        downloadStallSeconds = values.At("downloadStallSeconds").AsDouble();
        textAssetPassword = values.At("textAssetPassword").AsString();
        encryptKey = values.At("encryptKey").AsString();
        socketAddress = values.At("socketAddress").AsString();
        socketPort = values.At("socketPort").AsInt();
    });
}

Settings& GetSettings()
{
    return *s_Settings;
}

std::string WebUrl()
{
    // The setting must not end in a slash. Without a server the result is still not empty, so test
    // `resourceServer` itself.
    return GetSettings().resourceServer + "/gameresnew1/";
}

const std::string& EncryptKey()
{
    return GetSettings().encryptKey;
}

const std::string& SocketAddress()
{
    return GetSettings().socketAddress;
}

int SocketPort()
{
    return GetSettings().socketPort;
}

const std::string& UserId()
{
    return GetSettings().userId;
}

std::string FrameworkRoot()
{
    return Engine::Device::DataPath().string() + "/Scripts";
}

} // namespace Framework::AppConst
