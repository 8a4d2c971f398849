#pragma once

// The launcher: what lies between a prepared data folder and a running game.
namespace Client::Halvek {

void Go();
// Loads the tables in the device's language. A DataError names file, line and column.
void PreloadReference();
// Bundles load when they are first needed, so there is nothing to do.
inline void PreloadResource() {}

} // namespace Client::Halvek
