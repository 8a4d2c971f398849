/*
 * Carries the arguments of an action from its caller to GameAction, as a plain base with one
 * extended kind for attacks and one for moves.
 */
#pragma once

#include "battle/roles/RoleEnums.h"
#include "engine/core/math/Math.h"

#include <string>

namespace Client {

// The parameters of an action, which reads them at once and keeps nothing.
struct GameActionData {
    static GameActionData Create(std::string animName);

    // Empty for the model's own animation.
    std::string animName;
};

struct GameAttackActionData : GameActionData {
    static GameAttackActionData Create(bool isAim, Vector2 shotPos, Vector2 aimPos, std::string animName);

    // When true, the attack plays the aim animation from the two points and does not read
    // animName.
    bool isAim = false;
    Vector2 shotPos;
    Vector2 aimPos;
};

struct GameMoveActionData : GameActionData {
    static GameMoveActionData Create(MoveType moveType, Vector3 endPos, float speed, bool forceMove,
                                     std::string animName);

    MoveType moveType = MoveType::Direction;
    // A point for TargetPos. For Direction it is multiplied by speed and time, so its length
    // changes the pace.
    Vector3 endPos;
    float speed = 0;
    bool forceMove = false;
};

inline GameActionData GameActionData::Create(std::string animName)
{
    return {std::move(animName)};
}

inline GameAttackActionData GameAttackActionData::Create(bool isAim, Vector2 shotPos, Vector2 aimPos,
                                                         std::string animName)
{
    // The inner braces fill the base; the rest must follow the order in which the members are
    // declared.
    return {{std::move(animName)}, isAim, shotPos, aimPos};
}

inline GameMoveActionData GameMoveActionData::Create(MoveType moveType, Vector3 endPos, float speed, bool forceMove,
                                                     std::string animName)
{
    return {{std::move(animName)}, moveType, endPos, speed, forceMove};
}

} // namespace Client
