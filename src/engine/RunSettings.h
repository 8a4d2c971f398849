#pragma once

#include "engine/core/DateTime.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

enum class Display {
    Window,    // a real window, with input and sound
    Offscreen, // draws without a display, when asked for a picture; silent
    None,      // runs the same frames without drawing; silent
};

enum class SystemLanguage { English, Chinese, ChineseSimplified, ChineseTraditional, Other };
enum class Reachability { NotReachable, CarrierNetwork, LocalAreaNetwork };

enum class Platform {
    MacEditor = 0,
    MacPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhone = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
};

// Everything that a run takes from outside. What is left unset comes from the device.
struct RunSettings {
    Display display = Display::Window;
    std::string title = "Ironstride";
    int width = 1334;
    int height = 750;

    // The built-in scene to start with; none leaves the scene empty.
    std::string startScene;

    // Holds "builtin.vbund", "version.txt" and the folder "StreamingAssets".
    std::filesystem::path dataPath;
    // Holds "prefs.db" and whatever else the game writes.
    std::filesystem::path persistentPath;
    // Without that path, the folder of this name among the user's data serves.
    std::string folderName = "ironstride";

    Platform platform = Platform::LinuxPlayer;
    std::optional<std::string> version;
    std::optional<std::uint64_t> seed;
    std::optional<DateTime> startDate;
    std::optional<SystemLanguage> language;
    std::optional<Reachability> reachability;
};

} // namespace Engine
