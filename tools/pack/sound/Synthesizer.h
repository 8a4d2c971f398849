#pragma once

#include "engine/core/text/Json.h"

#include <vector>

namespace Pack {

// The samples, in mono and at no particular level, of a recipe for a sound effect. See docs/content.md.
std::vector<float> Synthesize(const Engine::Json& recipe);

} // namespace Pack
