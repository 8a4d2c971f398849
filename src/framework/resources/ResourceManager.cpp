/*
 * Finds bundles by file name in the data folder, loads what they depend on first, and shares them
 * through m_Bundles. Initialize supplies the manifest that dependency and variant lookups read, so
 * it has to come first. An asset request lowers the bundle's name, gets the bundle from the map or
 * from disk, then asks it for the asset. LoadAssetBundle and LoadDependencies call each other, and
 * m_Loading stops that recursion when bundles form a circle.
 */
#include "framework/resources/ResourceManager.h"

#include "engine/core/Logger.h"
#include "engine/core/text/Format.h"
#include "engine/core/text/Json.h"
#include "engine/core/text/Strings.h"
#include "engine/services/bundles/Bundle.h"
#include "engine/services/bundles/BundleManifest.h"
#include "engine/services/bundles/TextAsset.h"
#include "framework/AppConst.h"
#include "framework/resources/DESZemp.h"
#include "framework/util/Util.h"

#include <algorithm>

namespace Framework {

void ResourceManager::Initialize()
{
    m_Bundles.clear();
    const std::string path = Util::DataPath().append(AppConst::AssetDir);
    // On a first run without this file the manifest stays null. Bundles can still be loaded then,
    // but without their dependencies and with an error logged for each attempt.
    if (!Util::IsExistFile(path))
        return;
    m_AssetBundle = Engine::Bundle::FromMemory(Util::ReadFileBytes(path), path);
    m_Manifest = m_AssetBundle->Load<Engine::BundleManifest>("AssetBundleManifest");
}

std::string ResourceManager::LoadAssetText(std::string_view abName, std::string_view assetName)
{
    const auto asset = LoadAsset<Engine::TextAsset>(abName, assetName);
    const std::string& password = AppConst::GetSettings().textAssetPassword;
    // The second password fills the `iv` parameter, which Decrypt ignores. An empty result can
    // also mean that deciphering failed.
    return asset ? DESZemp::Decrypt(asset->Text(), password, password) : std::string();
}

std::shared_ptr<Engine::Bundle> ResourceManager::LoadAssetBundle(std::string_view abName)
{
    std::string name(abName);
    if (!name.ends_with(AppConst::ExtName))
        name += AppConst::ExtName;
    if (auto bundle = GetBundle(name))
        return bundle;
    // Where bundles need one another, the one that was asked for first is loaded last.
    if (!m_Loading.insert(name).second)
        return nullptr;

    const std::string path = Util::DataPath() + name;
    Engine::Logger::Warning("LoadFile::>> " + path);
    // Results of the dependencies are not checked, so this bundle is still tried when one of them
    // is missing.
    LoadDependencies(name);
    m_Loading.erase(name);

    if (!Util::IsExistFile(path))
        return nullptr;
    try {
        auto bundle = Engine::Bundle::FromFile(path);
        // Stored only after a successful read, so a failure leaves no entry behind that would
        // block a retry.
        m_Bundles[name] = bundle;
        return bundle;
    } catch (const Engine::DataError& error) {
        Engine::Logger::Error(error.what());
        return nullptr;
    }
}

std::shared_ptr<Engine::Bundle> ResourceManager::GetBundle(std::string_view name) const
{
    const auto found = m_Bundles.find(name);
    return found == m_Bundles.end() ? nullptr : found->second;
}

// An asset lives for as long as it has a user, so even "all objects" cannot take it from under one.
void ResourceManager::Unload(std::string_view abName, bool /*unloadAllLoadedObjects*/)
{
    // The entry leaves the map before the bundle is unloaded, so the next request reads the file
    // anew. An unknown name does nothing, and no extension is added to the one given.
    if (const auto entry = m_Bundles.extract(Engine::ToLower(abName)))
        entry.mapped()->Unload();
}

void ResourceManager::UnloadUnusedAssets()
{
    Util::ClearMemory();
}

std::string ResourceManager::RemapVariantName(const std::string& assetBundleName) const
{
    if (!m_Manifest)
        return assetBundleName;
    const auto& withVariants = m_Manifest->AllBundlesWithVariant();
    const auto isListed = [&](const std::string& name) {
        return std::ranges::find(withVariants, name) != withVariants.end();
    };
    if (isListed(assetBundleName)) {
        // The stem ends at the first dot and keeps it: "icons.hd" gives "icons.", and the variant
        // "sd" then tries "icons.sd". The first listed match wins; without one the name comes back
        // unchanged.
        const std::string stem = assetBundleName.substr(0, assetBundleName.find('.')) + '.';
        for (const std::string& variant : m_Variants)
            if (isListed(stem + variant))
                return stem + variant;
    }
    return assetBundleName;
}

void ResourceManager::OnDestroy()
{
    m_Manifest = nullptr;
    Engine::Logger::Info("~ResourceManager was destroy!");
}

// The template in the header casts the result without a check, so `type` must be the type that it
// casts to. A missing bundle and a missing asset give the same warning.
std::shared_ptr<Engine::Asset> ResourceManager::LoadAsset(std::string_view abName, std::string_view assetName,
                                                          const Engine::AssetType& type)
{
    const auto bundle = LoadAssetBundle(Engine::ToLower(abName));
    auto asset = bundle ? bundle->Load(assetName, type) : nullptr;
    if (!asset)
        Engine::Logger::Warning(Engine::Format("{0}\"{1}\" of {2}", MissingAsset, assetName, abName));
    return asset;
}

void ResourceManager::LoadDependencies(const std::string& name)
{
    if (!m_Manifest) {
        Engine::Logger::Error("Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()");
        return;
    }
    for (const std::string& dependency : m_Manifest->AllDependencies(name))
        LoadAssetBundle(RemapVariantName(dependency));
}

} // namespace Framework
