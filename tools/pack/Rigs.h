#pragma once

#include "pack/Package.h"
#include "pack/Sources.h"

#include <set>

namespace Pack {

// Adds "<name>.rig" for each rig that has slots, with its "base" and "suffix" worked in. `sprites` holds every
// "atlas/sprite" there is, in lower case.
void AddRigs(const Definitions& rigs, const std::set<std::string>& sprites, BundleDraft& bundle);

} // namespace Pack
