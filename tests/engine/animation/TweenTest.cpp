/*
 * Checks the easing curves by number, then drives tweens on real transforms through the frame
 * loop. The tween tests count or forbid completion callbacks, since a tween may end by running
 * out, by Complete, by Kill or with its target.
 */
#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

using namespace Engine;

using TweenTest = EngineTest;

TEST(Ease, FollowsTheStandardCurves)
{
    // An id outside the known range, such as 99, gives the same curve as 0. Id 9 at 0.5 is 1 -
    // 0.5^3 = 0.875, and id 26 dips below zero before it rises.
    const std::tuple<int, float, float> cases[] = {
        {0, 0.5f, 0.75f},      {1, 0.3f, 0.3f},      {2, 0.5f, 0.29289f},  {7, 0.25f, 0.125f},
        {9, 0.5f, 0.875f},     {17, 0.5f, 0.03125f}, {21, 0.5f, 0.86603f}, {24, 0.5f, 1.01563f},
        {26, 0.5f, -0.08770f}, {30, 0.5f, 0.76563f}, {32, 0.3f, 0.3f},     {99, 0.5f, 0.75f},
    };
    for (const auto& [id, t, value] : cases)
        EXPECT_NEAR(Evaluate(Ease(id), t), value, 1e-4f) << id;
    for (int id = 0; id <= 35; ++id) {
        EXPECT_NEAR(Evaluate(Ease(id), 1e-6f), 0, 0.01f) << id;
        EXPECT_NEAR(Evaluate(Ease(id), 1 - 1e-6f), 1, 0.01f) << id;
    }
}

TEST_F(TweenTest, MovesOneAxisAndCompletesOnce)
{
    Transform& target = *SceneObject::Create("target")->GetTransform();
    int completions = 0;
    const Tween tween = Tween::MoveY(target, 6, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Step(15);
    // Fifteen steps are half a second, so y is halfway to 6.
    EXPECT_NEAR(target.Position().y, 3, 1e-4f);
    target.SetPosition({9, 0, 0});
    tween.Complete();
    tween.Complete();
    RunFor(1);
    // The tween owns y alone, so the x set by hand in the middle of it survives.
    EXPECT_EQ(target.Position(), Vector3(9, 6, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndsSilentlyWhenKilledInItsLastStepOrWithItsTarget)
{
    SceneObject* object = SceneObject::Create("target");
    // Declared before it is assigned, so that the callback can capture it by reference.
    Tween killed;
    killed =
        Tween::Move(*object->GetTransform(), {1, 0, 0}, 0).OnUpdate([&] { killed.Kill(); }).OnComplete([] { FAIL(); });
    const Tween orphan = Tween::Scale(*object->GetTransform(), Vector3(2), 1).OnComplete([] { FAIL(); });
    Destroy(object);
    RunFor(2);
    EXPECT_FALSE(orphan.IsActive());
}
