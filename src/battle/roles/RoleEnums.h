#pragma once

#include <memory>
#include <vector>

namespace Client {

enum class RoleCamp { PlayerCamp, MonsterCamp, MaxValue };

// Bits.
enum class RoleState { Default = 0, StopMove = 1, StopShot = 2 };

constexpr RoleState operator|(RoleState a, RoleState b)
{
    return static_cast<RoleState>(static_cast<int>(a) | static_cast<int>(b));
}

// What a role's model is playing.
enum class RoleAction { Idle, Attack, Die, Move };

// Along a direction for ever, or to a point.
enum class MoveType { Direction, TargetPos };

class Role;
// Holding the roles keeps a list safe to walk while they die and leave the battle.
using RoleList = std::vector<std::shared_ptr<Role>>;

} // namespace Client
