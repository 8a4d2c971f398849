/*
 * Checks the number, rotation, box and random helpers at their edges: overflow, half turns, flat
 * boxes and empty ranges.
 */
#include "engine/core/math/Geometry.h"
#include "engine/core/math/Random.h"

#include <cmath>
#include <set>

#include <gtest/gtest.h>

using namespace Engine;

TEST(Math, Saturates)
{
    EXPECT_EQ(ToInt(1e30), MaxInt);
    EXPECT_EQ(ToInt(-INFINITY), MinInt);
    // NaN has no nearest integer and becomes 0, while fractions are cut towards zero.
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(ToInt(-2.9), -2);
    EXPECT_EQ(SaturatingAdd(MaxInt, 1), MaxInt);
    EXPECT_EQ(SaturatingMultiply(MinInt, 2), MinInt);
}

TEST(Math, RotationsRoundTripAndStayInThePlane)
{
    // Angles come back between 0 and 360, so 350 must not return as -10.
    for (const Vector3& degrees : {Vector3(0, 0, 270), Vector3(20, 130, 75), Vector3(350, 10, 0)})
        EXPECT_LT(glm::distance(ToEuler(FromEuler(degrees)), degrees), 1e-2f);
    // A shot to the left is turned, not tipped over: its picture must still face the camera.
    EXPECT_NEAR((FromToRotation({1, 0, 0}, {-1, 0, 0}) * Vector3(0, 0, 1)).z, 1, 1e-5f);
    // A look rotation turns the z axis to the given direction.
    EXPECT_NEAR((LookRotation({1, 0, 0}) * Vector3(0, 0, 1)).x, 1, 1e-5f);
}

TEST(Bounds, FlatBoxesTouchAtTheirEdgesAndMeetRaysInTheirPlane)
{
    const Bounds box{{5, 0, 0}, {2, 2, 0}};
    // Boxes are given by centre and size: 4 to 6 meets 6 to 8 at the edge, while 6.1 leaves a gap.
    EXPECT_TRUE(box.Intersects({{7, 0, 0}, {2, 2, 0}}));
    EXPECT_FALSE(box.Intersects({{7.1f, 0, 0}, {2, 2, 0}}));
    // The result is the distance to the near side at x = 4.
    EXPECT_EQ(box.IntersectRay({{0, 0.5f, 0}, {1, 0, 0}}), 4);
    EXPECT_FALSE(box.IntersectRay({{0, 0.5f, 0}, {-1, 0, 0}}));
    EXPECT_FALSE(box.IntersectRay({{0, 1.5f, 0}, {1, 0, 0}}));
}

TEST(Random, IntegersExcludeTheirUpperEnd)
{
    RandomGenerator generator(7);
    std::set<int> upward, downward;
    for (int i = 0; i < 200; ++i) {
        upward.insert(generator.Range(1, 4));
        // The second argument is the one left out even when it is the smaller, so 4 can come up
        // here and 1 cannot.
        downward.insert(generator.Range(4, 1));
    }
    EXPECT_EQ(upward, (std::set{1, 2, 3}));
    EXPECT_EQ(downward, (std::set{2, 3, 4}));
    EXPECT_EQ(generator.Range(5, 5), 5);
}
