#include "demo/Demos.h"

#include "engine/scene/Template.h"
#include "engine/services/Device.h"
#include "framework/resources/ResourceManager.h"
#include "framework/util/Util.h"

namespace Demos {

namespace fs = std::filesystem;

namespace {

constexpr Scene AllScenes[] = {
    {"path-editor", "lay out a path of curves in 3D, and watch a fish swim it"},
    {"path-movers", "movers on a chain of curves, with its debug lines and gizmos"},
    {"growing-line", "a line that grows through points that can be dragged"},
    {"probes", "rays, a thrown body, an aiming line and a changing light"},
    {"arcs", "shots from point to point, and by angle and power"},
    {"bullets", "two ballistic bullets in 3D"},
    {"jigsaw", "a jigsaw puzzle"},
    {"sliding-puzzle", "a sliding puzzle"},
    {"coin-popups", "a stack of winnings that count up and fade"},
    {"coin-flights", "coins that fly to a purse in arcs and in straight lines"},
    {"blur", "a camera's picture, blurred"},
    {"ripples", "water that ripples where it is touched"},
    {"sweep", "a shine that sweeps over buttons and panels"},
    {"particles", "particles on the canvas that shrink on narrow screens"},
    {"role-models", "the cast as models on a screen"},
    {"scrolling-texture", "a texture that scrolls"},
    {"follow-camera", "the battle camera and its dead zone"},
    {"cipher", "a text encrypted and decrypted"},
    {"module", "a code module loaded from its bytes"},
    {"device", "facts about this device"},
    {"camera-message", "a receiver for the messages of a phone's camera"},
};

Engine::RunLocal<std::shared_ptr<Engine::Bundle>> s_Bundle;

// The demos change nothing in the data folder, so a link to the package does for a copy.
void LinkDataFolder()
{
    const fs::path folder = fs::path(Framework::Util::DataPath()).parent_path();
    fs::remove_all(folder);
    fs::create_directory_symlink(fs::absolute(Engine::Device::StreamingAssetsPath()), folder);
}

} // namespace

std::span<const Scene> Scenes()
{
    return AllScenes;
}

Engine::RunSettings Settings()
{
    return {.title = "Ironstride demos", .folderName = "ironstride-demos", .platform = Engine::Platform::LinuxEditor};
}

Engine::Bundle& OpenBundle()
{
    if (!*s_Bundle)
        *s_Bundle = Engine::Bundle::FromFile(Engine::Device::DataPath() / "demo.vbund");
    return **s_Bundle;
}

void Open(std::string_view sceneName)
{
    LinkDataFolder();
    auto& resources = Framework::ResourceManager::Instance();
    resources.Initialize();

    // The manifest does not know what the scenes need, and a bundle that is merely open costs little.
    const fs::path package = Engine::Device::StreamingAssetsPath();
    for (const fs::path& file : fs::recursive_directory_iterator(package))
        if (file.extension() == ".vbund")
            resources.LoadAssetBundle(file.lexically_relative(package).generic_string());
    Engine::LoadScene(OpenBundle().Name() + "/" + std::string(sceneName));
}

} // namespace Demos
