/*
 * Reads a JSON manifest into a sorted map from each bundle to its direct needs, and works out load
 * orders from it. Load fills the map once; the queries only read it.
 */
#include "engine/services/bundles/BundleManifest.h"

#include "engine/core/text/Json.h"

#include <functional>
#include <set>

namespace Engine {

namespace {

std::vector<std::string> Texts(const Json& list)
{
    std::vector<std::string> texts;
    for (const Json& item : list.AsArray())
        texts.push_back(item.AsString());
    return texts;
}

} // namespace

std::shared_ptr<BundleManifest> BundleManifest::Load(AssetSource source)
{
    const Json description = Json::Parse(source.bytes);
    auto manifest = std::make_shared<BundleManifest>();
    for (const auto& [bundle, needed] : description.At("bundles").AsObject())
        manifest->m_Dependencies[bundle] = Texts(needed);
    // May be absent, which leaves the list empty.
    if (const Json* variants = description.Find("variants"))
        manifest->m_Variants = Texts(*variants);
    return manifest;
}

std::vector<std::string> BundleManifest::AllBundles() const
{
    std::vector<std::string> bundles;
    for (const auto& [bundle, needed] : m_Dependencies)
        bundles.push_back(bundle);
    return bundles;
}

// Walks depth first and appends a bundle after its own needs. If a needs b and c, and b needs c,
// the result for a is c, b.
std::vector<std::string> BundleManifest::AllDependencies(const std::string& bundle) const
{
    std::vector<std::string> ordered;
    std::set<std::string> seen{bundle};
    const std::function<void(const std::string&)> visit = [&](const std::string& user) {
        const auto direct = m_Dependencies.find(user);
        // A needed bundle without an entry of its own has nothing to visit but is still listed by
        // its user.
        if (direct == m_Dependencies.end())
            return;
        // Marked as seen before the visit, so bundles that need one another end the recursion;
        // `seen` starts with the bundle asked for, which keeps it out.
        for (const std::string& needed : direct->second)
            if (seen.insert(needed).second) {
                visit(needed);
                ordered.push_back(needed);
            }
    };
    visit(bundle);
    return ordered;
}

} // namespace Engine
