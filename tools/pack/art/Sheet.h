#pragma once

#include "pack/Sources.h"

#include <array>
#include <string>
#include <vector>

namespace Pack {

// One sprite as an SVG document of its own, which holds only the definitions that it needs.
struct Drawing {
    std::string name;
    std::string place;
    std::string svg;
    // Pixels per unit.
    double scale = 0;
    // In units; the pivot is measured from the top left.
    std::array<double, 2> size{};
    std::array<double, 2> pivot{};
    std::array<double, 4> border{};
};

// The sprites of a sheet, with their variants. `commonSheet` need not exist.
std::vector<Drawing> ReadSheet(const Path& file, const Path& commonSheet);

} // namespace Pack
