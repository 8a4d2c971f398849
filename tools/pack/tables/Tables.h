#pragma once

#include "pack/Cache.h"

namespace Pack {

// Every table of the folder in both languages, as "<language>_reference/<table>.txt". See docs/content.md.
FileMap BuildTables(const Path& folder, const Cache& cache);

// One table as the game reads it. `shared` holds the definitions that its formulas may use.
std::string BuildTable(const Engine::Json& source, const Engine::Json& shared, std::string_view language);

} // namespace Pack
