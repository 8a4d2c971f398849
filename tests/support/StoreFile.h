#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The preference store's file as a player's database tool sees it, for entries that the game itself never writes.
// The file must not be open in a run.
namespace StoreFile {

// Sets an entry to an SQL literal: "463.0", "'463'", "5000000000".
void Set(const std::filesystem::path& file, std::string_view key, std::string_view literal);
// The entry's SQL type and value, as "integer 5000000000"; empty when it is absent.
std::string Get(const std::filesystem::path& file, std::string_view key);

} // namespace StoreFile
