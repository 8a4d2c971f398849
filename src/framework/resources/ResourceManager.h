#pragma once

#include "engine/services/bundles/Asset.h"
#include "framework/Manager.h"

#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class BundleManifest;
}

namespace Framework {

// Loads bundles from the data folder, each after those that it depends on, and keeps them for the run.
class ResourceManager : public Manager<ResourceManager> {
public:
    // How the warning about an asset that is not there begins.
    static constexpr std::string_view MissingAsset = "Missing asset: ";

    // Reads the manifest; call it before anything is loaded.
    void Initialize();

    // Null when the bundle or the asset is missing. The bundle's name is taken in lower case.
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view abName, std::string_view assetName)
    {
        return std::static_pointer_cast<T>(LoadAsset(abName, assetName, Engine::AssetTypeOf<T>));
    }

    template <class T>
    void PreloadAssets(std::string_view abName, std::span<const std::string> assetNames)
    {
        for (const auto& assetName : assetNames)
            LoadAsset<T>(abName, assetName);
    }

    // A text asset, deciphered with the text-asset password; empty when it is missing.
    std::string LoadAssetText(std::string_view abName, std::string_view assetName);

    // ".vbund" may be left out. Null when it cannot be read; the next call tries again.
    std::shared_ptr<Engine::Bundle> LoadAssetBundle(std::string_view abName);
    // The loaded bundle of exactly that file name, or null.
    std::shared_ptr<Engine::Bundle> GetBundle(std::string_view name) const;
    void Unload(std::string_view abName, bool unloadAllLoadedObjects);
    void UnloadUnusedAssets();

    std::string RemapVariantName(const std::string& assetBundleName) const;

    void OnDestroy() override;

private:
    std::shared_ptr<Engine::Asset> LoadAsset(std::string_view abName, std::string_view assetName,
                                             const Engine::AssetType& type);
    void LoadDependencies(const std::string& name);

    std::map<std::string, std::shared_ptr<Engine::Bundle>, std::less<>> m_Bundles;
    std::set<std::string> m_Loading; // waiting for their dependencies
    std::shared_ptr<Engine::Bundle> m_AssetBundle;
    std::shared_ptr<Engine::BundleManifest> m_Manifest;
    std::vector<std::string> m_Variants; // the preferred first
};

} // namespace Framework
