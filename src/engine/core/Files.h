#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole files. Bytes travel in a std::string, here and everywhere. A failure throws an error naming the file.
namespace Engine::Files {

std::string Read(const std::filesystem::path& path);
// Creates the folder when it is missing.
void Write(const std::filesystem::path& path, std::string_view bytes);
// Writes beside the target and renames, so that a kill leaves the old file or the new.
void Replace(const std::filesystem::path& path, std::string_view bytes);

} // namespace Engine::Files
