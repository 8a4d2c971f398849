#pragma once

#include "engine/core/text/Json.h"
#include "engine/core/text/Strings.h"
#include "engine/services/bundles/Bundle.h"

#include <map>

namespace Check {

// The open bundles of the package, by path below "StreamingAssets".
struct Catalog {
    std::map<std::string, std::shared_ptr<Engine::Bundle>> bundles;

    // `bundle` is short for its path: "prefab/role". Null for an asset that is missing or damaged.
    template <class T>
    std::shared_ptr<T> Find(const std::string& bundle, const std::string& name) const
    {
        const auto open = bundles.find(Engine::ToLower("game_quorra/" + bundle + ".vbund"));
        try {
            return open == bundles.end() ? nullptr : open->second->Load<T>(name);
        } catch (const Engine::DataError&) {
            return nullptr;
        }
    }
};

} // namespace Check
