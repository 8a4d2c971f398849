#pragma once

namespace Client {

// The numbers are saved.
enum class BattleField { Normal, Dungeon };

} // namespace Client
