#pragma once

#include "pack/Cache.h"
#include "pack/Package.h"

namespace Pack {

// The entries "<sprite>.sprite" and "<pagePrefix>page<n>.png" for the sheets.
FileMap BuildAtlas(const std::vector<Path>& sheets, const Path& commonSheet, const std::string& pagePrefix,
                   const Cache& cache);

// One of those sprites as a PNG file of its own, untrimmed. Empty when there is none of that name.
std::string BuildPicture(const std::vector<Path>& sheets, const Path& commonSheet, std::string_view name,
                         const Cache& cache);

} // namespace Pack
