#pragma once

#include "check/Catalog.h"
#include "check/Report.h"

#include <filesystem>

namespace Check {

// Loads the tables of one language from `folder`, in place of any that are loaded, and follows the names and ids
// in their cells.
void CheckTables(const std::filesystem::path& folder, const Catalog& catalog, Report& report);

} // namespace Check
