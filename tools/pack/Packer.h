#pragma once

#include "pack/Cache.h"
#include "pack/Package.h"

#include <vector>

namespace Pack {

// Where the content and the installed files that go with it are.
struct Inputs {
    Path content;
    std::vector<Path> fontFaces;
    Path soundFont;
};

// Turns the content into a package, as docs/content.md lays out. A DataError lists the faults, a line each.
Package BuildPackage(const Inputs& inputs, const Cache& cache);

} // namespace Pack
