#pragma once

#include "engine/RunSettings.h"

#include <filesystem>
#include <string>

// Facts about the device and the installed application. What the run's settings say comes first.
namespace Engine::Device {

SystemLanguage Language();
// From the network interfaces that are up; nothing is sent.
Reachability InternetReachability();

Platform GetPlatform();
bool IsEditor();
bool IsMobile();

// 32 random hexadecimal digits, made once and kept in the persistent folder.
std::string UniqueIdentifier();

// "version.txt" of the data path: it changes whenever the content does.
std::string Version();
inline constexpr const char* ApplicationIdentifier = "org.ironstride.game";

// Without a slash at the end.
const std::filesystem::path& DataPath();
const std::filesystem::path& PersistentPath();
std::filesystem::path StreamingAssetsPath();

std::string Model();
std::string Name();
std::string OperatingSystem();
int MemoryMegabytes();

// For the runtime: "<folder of the program>/../share/ironstride" and "$XDG_DATA_HOME/ironstride" where the settings
// name no folder. Creates the persistent folder.
void FillInFolders(RunSettings& settings);

// The language of a locale name such as "zh_TW.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

} // namespace Engine::Device
