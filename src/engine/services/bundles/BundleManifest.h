#pragma once

#include "engine/services/bundles/Asset.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// What bundles there are and which others each one needs, by their paths below the data folder
// ("game_quorra/prefab/role.vbund"). Stored as {"bundles": {path: [needed paths]}, "variants": [paths]}.
class BundleManifest : public Asset {
public:
    static constexpr std::string_view Extension = ".manifest";
    static std::shared_ptr<BundleManifest> Load(AssetSource source);

    std::vector<std::string> AllBundles() const;
    const std::vector<std::string>& AllBundlesWithVariant() const { return m_Variants; }
    // Direct and indirect ones, each once and after those that it needs; never the bundle itself, even where bundles
    // need one another. Empty for an unknown bundle.
    std::vector<std::string> AllDependencies(const std::string& bundle) const;

private:
    std::map<std::string, std::vector<std::string>> m_Dependencies;
    std::vector<std::string> m_Variants;
};

} // namespace Engine
