#pragma once

#include <string>
#include <vector>

namespace Check {

// The faults of the package in the run's data path, a line each. The run must be a fresh one, with the game's
// components registered.
std::vector<std::string> CheckPackage();

} // namespace Check
