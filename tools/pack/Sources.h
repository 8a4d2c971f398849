#pragma once

#include "engine/core/text/Json.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Pack {

using Path = std::filesystem::path;

// Both are sorted, and empty for a folder that does not exist. An empty `extension` takes every file.
std::vector<Path> FilesBelow(const Path& folder, std::string_view extension = {});
std::vector<Path> FoldersIn(const Path& folder);

// A DataError names the file.
Engine::Json ReadJson(const Path& file);

// An object with a "name", from a file that holds one such object or a list of them.
struct Definition {
    std::string name;
    Engine::Json value;
    // The file and the name, for messages.
    std::string place;
};

// By lower-case name.
using Definitions = std::map<std::string, Definition>;

// Those of all JSON files below the folder. A name that is defined twice is a DataError.
Definitions ReadDefinitions(const Path& folder);

void RemoveMember(Engine::Json& object, std::string_view key);

} // namespace Pack
