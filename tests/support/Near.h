/*
 * Compares two vectors by the distance between them, not axis by axis, and puts the actual value
 * into the failure message.
 */
#pragma once

#include "engine/core/math/Math.h"

#include <gtest/gtest.h>

inline testing::AssertionResult IsNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f)
{
    if (glm::distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}
