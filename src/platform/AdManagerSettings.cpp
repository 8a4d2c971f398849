/*
 * Loads the advertisement settings from the built-in bundle on first use and keeps them for later
 * calls. The loader fills a fresh object through the table that pairs field names with members,
 * and the finished object is then stored in the shared slot, to which callers get a pointer.
 */
#include "platform/AdManagerSettings.h"

#include "engine/core/Logger.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Fields.h"
#include "engine/services/bundles/Bundle.h"
#include "engine/services/bundles/TextAsset.h"

namespace {

constexpr std::string_view AssetName = "AdManagerSettings";

Engine::RunLocal<std::optional<AdManagerSettings>> s_Instance;

} // namespace

AdManagerSettings* AdManagerSettings::Instance()
{
    if (!*s_Instance) {
        const auto asset = Engine::Bundle::Builtin().Load<Engine::SettingsAsset>(AssetName);
        // Nothing is stored for a missing asset, so the next call looks for it again.
        if (!asset)
            return nullptr;
        // Filled as a local first: if loading throws, the shared slot stays empty and no half-read
        // settings are seen.
        AdManagerSettings settings;
        Engine::AtPlace(AssetName, [&] { Engine::LoadField(settings, asset->Values()); });
        *s_Instance = std::move(settings);
        Engine::Logger::Info("AdManagerSettings Loaded");
    }
    return &**s_Instance;
}

void AdManagerSettings::DescribeFields(Engine::FieldList& fields)
{
    // The names are strings of their own, so renaming a member does not rename its field in the
    // asset.
    fields("AndroidBannerID", AndroidBannerID)("AndroidInterstitialID", AndroidInterstitialID);
    fields("AndroidVideoID", AndroidVideoID)("AndroidAnalyticsAppid", AndroidAnalyticsAppid);
    fields("iOSBannerID", iOSBannerID)("iOSInterstitialID", iOSInterstitialID)("iOSVideoID", iOSVideoID);
    fields("iOSAnalyticsAppid", iOSAnalyticsAppid)("YouIosAdNetworkId", YouIosAdNetworkId)("AppleID", AppleID);
    fields("OffAutoRequest", OffAutoRequest)("Repeatime", Repeatime)("TimeOut", TimeOut);
}
