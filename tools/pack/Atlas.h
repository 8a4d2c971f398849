#pragma once

#include "pack/Cache.h"
#include "pack/Package.h"

namespace Pack {

// The entries "<sprite>.sprite" and "page<n>.png" for the sheets below `folder`.
FileMap BuildAtlas(const Path& folder, const Path& commonSheet, const Cache& cache);

} // namespace Pack
