/*
 * Tests the curve calculations and the components that move objects along them. Bezier turns a
 * chain of points into positions, either by sample number or by share of the way; the movers add
 * speed, direction, pausing and a report at the end. Expected positions are worked out by hand
 * from short paths, and the movers are driven partly by direct calls and partly by frames.
 */
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"
#include "support/Near.h"
#include "world/paths/Bezier.h"
#include "world/paths/MoveFish.h"
#include "world/paths/MoveGold2D.h"

namespace {

// Two cubic curves that share the fourth point: n curves take 3n + 1 points.
const std::vector<Vector3> Chain{{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}, {4, -4, 2}, {8, -4, 2}, {8, 0, 2}};

class PathTest : public EngineTest {
protected:
    template <class Mover>
    static Mover& Make()
    {
        return *Engine::SceneObject::Create("mover")->AddComponent<Mover>();
    }
};

} // namespace

TEST(Bezier, SamplesEachCurveOfAChainFromEndToEnd)
{
    EXPECT_EQ(Bezier::CalcMovePointCount(Chain, 10), 20);
    // With ten samples a curve, 9 ends the first and 10 begins the second, so both give the shared
    // point.
    const std::pair<int, Vector3> ends[] = {{0, Chain[0]}, {9, Chain[3]}, {10, Chain[3]}, {19, Chain[6]}};
    for (const auto& [index, point] : ends)
        EXPECT_EQ(Bezier::CalcMovePoint(Chain, index, 10), point) << index;

    // Five samples make four steps, so sample 1 is at a quarter of the first curve. Sample 7 is
    // the third of the second curve, at its half.
    EXPECT_TRUE(IsNear(Bezier::CalcMovePoint(Chain, 1, 5), {0.625f, 2.25f, 0}));
    EXPECT_TRUE(IsNear(Bezier::CalcMovePoint(Chain, 7, 5), {6, -3, 1.75f}));
    // Six points count as two curves, and the second lacks its end.
    EXPECT_EQ(Bezier::CalcMovePoint(std::span(Chain).first(6), 19, 10), Chain[5]);
}

TEST(Bezier, BendsALevelMoveUpwardEitherWay)
{
    // The control points lie at 0.3 and 0.6 of the way, moved sideways by a tenth of the length.
    // For level moves the side is up whichever way they go; for the upward move it is to the
    // right.
    const std::array<Vector3, 4> cases[] = {{{{0, 0, 0}, {10, 0, 0}, {3, 1, 0}, {6, 1, 0}}},
                                            {{{10, 0, 0}, {0, 0, 0}, {7, 1, 0}, {4, 1, 0}}},
                                            {{{0, 0, 0}, {0, 10, 0}, {1, 3, 0}, {1, 6, 0}}}};
    for (const auto& [from, to, first, second] : cases) {
        Vector3 c1, c2;
        Bezier::CalcControlPoint(from, to, c1, c2);
        EXPECT_TRUE(IsNear(c1, first));
        EXPECT_TRUE(IsNear(c2, second));
    }
    // Halfway, the height is 3/8 of each control point's 1, or 0.75 together.
    EXPECT_TRUE(IsNear(Bezier::CalcPos(0.5f, {0, 0, 0}, {10, 0, 0}), {4.625f, 0.75f, 0}));
}

TEST_F(PathTest, AMoverKeepsItsSpeedRoundCornersAndReportsTheEndOnce)
{
    const std::vector<Vector3> corner{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}};
    auto& mover = Make<MovePath>();
    int ends = 0;
    mover.FireOnMoveEnd([&](MovePath&) { ++ends; });

    mover.MoveStart(corner, 10, MoveDirection::First);
    // MovePos takes seconds: 0.5 at speed 10 is 5 units, 4 to the corner and 1 beyond it. Move,
    // below, takes a distance, and 3 is just what is left.
    mover.MovePos(0.5f);
    EXPECT_TRUE(IsNear(mover.CurrPos(), {4, 1, 0}));
    EXPECT_TRUE(IsNear(mover.GetTransform()->Forward(), {0, 1, 0}));
    EXPECT_FALSE(mover.IsMoveFinish());

    // Exactly onto the end, and then on.
    mover.Move(3);
    Step(5);
    EXPECT_EQ(mover.CurrPos(), corner.back());
    EXPECT_EQ(ends, 1);

    // The same path from its far end: 4 down to the corner and 1 to the left gives (3, 0).
    mover.MoveStart(corner, 10, MoveDirection::Last);
    mover.MovePos(0.5f);
    EXPECT_TRUE(IsNear(mover.CurrPos(), {3, 0, 0}));
    mover.Stop();
    // A stopped move can't be resumed, so the end is not reported a second time.
    mover.MakeResume();
    Step(30);
    EXPECT_EQ(ends, 1);
}

TEST_F(PathTest, AFishWaitsUntilResumedAndArrivesWhateverItsSmoothness)
{
    // 0, 1 and 2 are too few samples to follow a curve, yet the fish must still reach the last
    // point.
    for (const int smoothCount : {0, 1, 2, 30}) {
        auto& fish = Make<MoveFish2D>();
        fish.MoveStart(Chain, smoothCount, 20, MoveDirection::First);
        Step(3);
        // Frames pass without moving it, because a started fish is paused until MakeResume.
        EXPECT_EQ(fish.CurrPos(), Chain.front());

        fish.MakeResume();
        fish.Move(0.1f);
        // The path begins at the origin, so the position after a short move is also the direction
        // of travel.
        EXPECT_GT(glm::dot(fish.GetTransform()->Right(), glm::normalize(fish.CurrPos())), 0.999f) << smoothCount;
        EXPECT_TRUE(RunUntil([&] { return fish.IsMoveFinish(); }, 2)) << smoothCount;
        EXPECT_EQ(fish.CurrPos(), Chain.back());
    }
}

TEST_F(PathTest, CoinsScaleByIndexAndFlyStraightByTheClock)
{
    auto& gold = Make<MoveGold>();
    gold.SetMoveScale(0.5f, 1);
    gold.StartMove(Chain, 15, 1, MoveDirection::First);
    EXPECT_EQ(gold.GetTransform()->LocalScale().x, 0.5f);
    gold.SetNextIndex(gold.GetLastIndex());
    // Two curves of 15 samples make 30, and the last index is 29, so the scale ends just short of
    // 1, at about 0.983.
    EXPECT_FLOAT_EQ(gold.GetTransform()->LocalScale().x, 0.5f + 0.5f * 29 / 30);

    auto& straight = Make<MoveGold2D>();
    straight.StartMove({0, 0, 0}, {3, 4, 0}, 10);
    // 4 of the 5 units, or four fifths of (3, 4).
    RunFor(0.4);
    EXPECT_TRUE(IsNear(straight.GetTransform()->Position(), {2.4f, 3.2f, 0}));
    Step(4);
    EXPECT_FALSE(straight.IsPlaying());

    // A move of no length has no direction to work out and must simply end.
    straight.StartMove({1, 1, 0}, {1, 1, 0}, 10);
    Step();
    EXPECT_FALSE(straight.IsPlaying());
}
