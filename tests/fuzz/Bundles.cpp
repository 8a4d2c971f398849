// The input is a bundle's file. Its checksums keep most changes from the assets inside; Templates.cpp is for those.

#include "engine/core/text/Json.h"
#include "engine/services/bundles/Bundle.h"
#include "engine/services/bundles/BundleManifest.h"
#include "engine/services/bundles/TextAsset.h"
#include "fuzz/Fuzz.h"
#include "pack/Package.h"

using namespace Engine;

namespace {

// Larger packaged bundles are left out, which keeps the inputs short and quick to run.
constexpr std::size_t LargestSeed = 16'000;

std::vector<std::string> Seeds()
{
    // A small archive built here guarantees one seed even if no packaged file qualifies.
    std::vector<std::string> seeds{Pack::Zip({{"a.txt", "text"}, {"b.settings", "{}"}})};
    for (const char* ending : {".vbund", "/StreamingAssets"})
        for (auto& [path, bytes] : Fuzz::PackagedFiles(ending))
            if (bytes.size() <= LargestSeed)
                seeds.push_back(std::move(bytes));
    return seeds;
}

void Run(std::string_view bytes)
{
    // The game is started for the first input and shared by the later ones.
    Fuzz::LastingGame([](Fuzz::Game& game) { game.Restart(); });

    // Declared outside the try block so that a bundle which opened but failed while being read is
    // still unloaded.
    std::shared_ptr<Bundle> bundle;
    try {
        bundle = Bundle::FromMemory(std::string(bytes));
        for (const std::string& entry : bundle->AssetNames(""))
            bundle->ReadEntry(entry);
        bundle->LoadAll<TextAsset>();
        bundle->LoadAll<SettingsAsset>();
        // Broken data may end in a DataError; any other exception leaves Run and counts as a
        // finding.
        for (const auto& manifest : bundle->LoadAll<BundleManifest>())
            for (const std::string& name : manifest->AllBundles())
                manifest->AllDependencies(name);
    } catch (const DataError&) {
    }
    if (bundle)
        bundle->Unload();
}

} // namespace

const Fuzz::Target Fuzz::TheTarget{Seeds, Run};
