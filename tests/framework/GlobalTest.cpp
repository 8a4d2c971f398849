/*
 * Checks the helpers that shorten amounts of money, pick random points around a centre, and play
 * effects that end by themselves. The number test needs no game, while the effect tests load the
 * data and a scene first and then step time forward to see when callbacks run.
 */
#include "framework/Global.h"
#include "support/GameTest.h"
#include "world/effects/AutoDestroy.h"

using namespace Client;

namespace {

TEST(ConvertNumber, AbbreviatesAboveTenThousandWithTiesToEven)
{
    // Exactly 10,000 stays in full and 10,000,000 still counts in K; one more moves each to the
    // next form. 15,250 is 15.25K, a tie that goes to the even 15.2, and 15,350 goes to 15.4 by
    // the same rule.
    const std::pair<int, std::string> cases[] = {
        {-5, "-5"},        {10'000, "10000"},      {10'001, "10K"},     {15'250, "15.2K"},          {15'350, "15.4K"},
        {23'456, "23.5K"}, {10'000'000, "10000K"}, {10'000'001, "10M"}, {Engine::MaxInt, "2147.5M"}};
    for (const auto& [money, text] : cases)
        EXPECT_EQ(Global::ConvertNumber(money), text) << money;
}

using GlobalTest = GameTest;

TEST_F(GlobalTest, RingPointsLieInFront)
{
    const Vector3 center(100, 5, 2);
    for (const Vector3& facing : {Vector3(1, 0, 0), Vector3(-1, 0, 0)}) {
        for (int i = 0; i < 200; ++i) {
            const Vector3 offset = Global::RandomCirclePos(center, 2, 6, facing) - center;
            // The points are random, so many are drawn. A distance from 2 to 6 is 4 give or take
            // 2, with a little room for rounding.
            EXPECT_NEAR(glm::length(offset), 4, 2.001);
            EXPECT_LE(std::abs(Global::AngleSigned(facing, offset, {0, 0, 1})), 100.01);
        }
    }
    // Seen along the given axis, the turn from +x to -y is clockwise and so negative.
    EXPECT_NEAR(Global::AngleSigned({1, 0, 0}, {0, -1, 0}, {0, 0, 1}), -90, 1e-4);
}

TEST_F(GlobalTest, AnEffectEndsByItsOwnTimeOrTheOneItIsGiven)
{
    LoadDataAndScene();
    int completions = 0;
    const auto count = [&](Framework::AutoDestroy&) { ++completions; };
    const Engine::Ref own = Global::PlayEffect("blast_small", {3, 4, 0}, Global::OwnLifetime, nullptr, count);
    const Engine::Ref timed = Global::PlayEffect("blast_small", {}, 0, nullptr, count);
    EXPECT_EQ(own->Name(), "blast_small");
    EXPECT_EQ(own->GetTransform()->Position(), Vector3(3, 4, 0));
    EXPECT_EQ(own->GetTransform()->Parent()->Name(), "BulletGroup");

    Step();
    EXPECT_TRUE(own && !timed);
    EXPECT_TRUE(RunUntil([&] { return !own; }, 10));
    // Both effects have ended by now, yet the callback that both were given has run once in total.
    EXPECT_EQ(completions, 1);
}

TEST_F(GlobalTest, ABirthGoesAheadWithoutItsEffect)
{
    LoadDataAndScene();
    int births = 0;
    for (const char* effect : {"", "0", "no_such_effect"})
        Global::PlayBirthEffect({}, effect, 0.5f, [&](Engine::SceneObject* object) { births += !object; });
    RunFor(0.4);
    EXPECT_EQ(births, 0);
    // This completes the half second of delay, so a birth without an effect comes no earlier than
    // one with it would.
    RunFor(0.1);
    EXPECT_EQ(births, 3);
    EXPECT_EQ(TakeErrors("the game_quorra/prefab/effects.vbund of no_such_effect is not found"), 1);
}

} // namespace
