#pragma once

#include "pack/Package.h"
#include "pack/Sources.h"

namespace Pack {

// Adds "<name>.template" for each of `templates`, with every "use" replaced by what it names: another of
// `templates`, or else one of `parts`.
void AddTemplates(const Definitions& templates, const Definitions& parts, BundleDraft& bundle);

} // namespace Pack
