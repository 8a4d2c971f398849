#pragma once

#include "engine/RunSettings.h"
#include "engine/services/bundles/Bundle.h"

#include <span>
#include <string_view>

// The scenes that run apart from the game, one to a run. They read the game's content, but never its save.
namespace Demos {

struct Scene {
    std::string_view name;
    std::string_view summary;
};

std::span<const Scene> Scenes();

// For a run in the editor's mode, with a persistent folder of its own.
Engine::RunSettings Settings();

// The bundle "demo", opened at first use: the scenes, and the resources that are built into the demos.
Engine::Bundle& OpenBundle();

// Opens the content and has the next frame load that scene. It replaces the run's data folder.
void Open(std::string_view sceneName);

} // namespace Demos
