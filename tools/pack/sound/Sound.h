#pragma once

#include "pack/Cache.h"
#include "pack/Package.h"

namespace Pack {

inline constexpr int SampleRate = 44100;

// An entry "<name>.ogg" for every tune (*.abc) and every recipe (in *.json) below `folder`.
void AddSounds(const Path& folder, const Path& soundFont, const Cache& cache, BundleDraft& bundle);

} // namespace Pack
