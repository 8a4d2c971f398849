#pragma once

#include "engine/scene/Transform.h"

#include <vector>

// Where a row of transforms stands in the world.
template <class Transforms>
std::vector<Vector3> PositionsOf(const Transforms& transforms)
{
    std::vector<Vector3> positions;
    for (const auto& transform : transforms)
        positions.push_back(transform->Position());
    return positions;
}
