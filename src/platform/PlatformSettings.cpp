/*
 * Fills the deployment settings from a built-in asset. The constructor binds asset keys to
 * members, then resolves the asset and loads its values through that list. Instance hands out the
 * object that is kept for the current run.
 */
#include "platform/PlatformSettings.h"

#include "engine/core/RunLocal.h"
#include "engine/scene/Fields.h"
#include "engine/services/bundles/TextAsset.h"

namespace {

Engine::RunLocal<PlatformSettings> s_Instance;

} // namespace

void PlatformSettings::TimeServer::DescribeFields(Engine::FieldList& fields)
{
    // Describes one entry of daytimeServers, so that the list can be read along with the plain
    // fields.
    fields("host", host)("address", address);
}

PlatformSettings& PlatformSettings::Instance()
{
    return *s_Instance;
}

PlatformSettings::PlatformSettings()
{
    Engine::FieldList fields;
    fields("remoteConfigUrl", remoteConfigUrl)("avatarServer", avatarServer)("storePageUrl", storePageUrl);
    fields("beijingTimeUrl", beijingTimeUrl)("standardTimeUrl", standardTimeUrl)("millisecondsUrl", millisecondsUrl);
    fields("dateHeaderUrl", dateHeaderUrl)("daytimeServers", daytimeServers)("daytimePort", daytimePort);
    fields("requestTimeoutSeconds", requestTimeoutSeconds);
    fields("attributionDevKey", attributionDevKey)("adNetworkAppidIOS", adNetworkAppidIOS);

    const auto asset = Engine::ResolveAsset<Engine::SettingsAsset>("builtin/PlatformSettings");
    Engine::AtPlace("PlatformSettings", [&] { fields.Load(asset->Values(), nullptr); });
}
