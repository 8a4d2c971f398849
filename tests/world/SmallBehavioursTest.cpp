/*
 * Runs small effect components inside a test engine and checks what they leave behind: scale,
 * landing places, active state and calls back. Create puts the component under test on a new
 * object, and Step and RunFor then move the engine's time on.
 */
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"
#include "world/effects/AutoDestroy.h"
#include "world/effects/LoopBehaviours.h"
#include "world/effects/ParabolaBehaviour.h"
#include "world/effects/ScaleBehaviour.h"

using namespace Framework;

namespace {

class SmallBehaviours : public EngineTest {
protected:
    template <class T>
    static T& Create()
    {
        return *Engine::SceneObject::Create("object")->AddComponent<T>();
    }
};

TEST_F(SmallBehaviours, APulseRestsAtItsCompleteScaleWhetherItRunsOutOrIsStopped)
{
    auto& pulse = Create<ScaleBehaviour>();
    const auto scale = [&] { return pulse.GetTransform()->LocalScale().x; };
    Step();
    pulse.Play(1, 0.8f, 1.2f, 0.9f, 0.7f, false);
    RunFor(0.5);
    EXPECT_NEAR(scale(), 1.2, 1e-4);
    // The exact comparison after the near one asks for the complete scale itself, not for a value
    // that came close to it.
    RunFor(0.3);
    EXPECT_EQ(scale(), 0.9f);
    EXPECT_FALSE(pulse.IsPlaying());

    pulse.Play(0.1f, true);
    RunFor(2);
    EXPECT_NEAR(scale(), 0.8, 1e-4);
    pulse.Stop();
    EXPECT_EQ(scale(), 0.9f);
    // One more step shows that nothing left of the stopped pulse writes the scale again.
    Step();
    EXPECT_EQ(scale(), 0.9f);
    EXPECT_FALSE(pulse.IsPlaying());
}

TEST_F(SmallBehaviours, AHopLandsOnItsGroundAndMayStartTheNext)
{
    auto& hop = Create<ParabolaBehaviour>();
    std::vector<Vector3> landings;
    const auto land = [&](ParabolaBehaviour& b) { landings.push_back(b.GetTransform()->Position()); };
    // The second hop starts inside the first one's callback, and its own callback only notes the
    // landing, so the chain ends at two.
    hop.StartMove(45, 10, -10, 0, [&](ParabolaBehaviour& b) {
        land(b);
        b.StartMove(90, 5, -10, -1, land);
    });
    RunFor(5);
    ASSERT_EQ(landings.size(), 2u);
    EXPECT_NEAR(landings[0].x, 10, 0.2);
    EXPECT_EQ(landings[0].y, 0);
    EXPECT_EQ(landings[1].y, -1);
}

TEST_F(SmallBehaviours, ABlinkGoesOnWhileHiddenAndEndsWithItsObject)
{
    auto* object = Create<FlashBehaviour>().GetSceneObject();
    // Hidden at 0.3 seconds and shown again at 0.5, so the blink has to run on while its own
    // object is inactive.
    RunFor(0.3);
    EXPECT_FALSE(object->ActiveSelf());
    RunFor(0.2);
    EXPECT_TRUE(object->ActiveSelf());
    Engine::Destroy(object);
    RunFor(1);
    EXPECT_EQ(Engine::RoutineRunner::Count(), 0);
}

TEST_F(SmallBehaviours, AutoDestroyCallsBackButNotAtTheEndOfTheRun)
{
    int calls = 0;
    // Only the effect with 0 seconds ends within the single step. The other still waits when Stop
    // ends the run, and must not raise the count.
    for (const float seconds : {0.f, 10.f}) {
        auto& effect = Create<AutoDestroy>();
        effect.SetDestroyTime(seconds);
        effect.FireOnComplete([&](AutoDestroy&) { ++calls; });
    }
    Step();
    EXPECT_EQ(calls, 1);
    Stop();
    EXPECT_EQ(calls, 1);
}

} // namespace
