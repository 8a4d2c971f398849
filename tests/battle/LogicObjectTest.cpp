/*
 * Checks how a logic object ticks, removes and destroys its components, and how a scheduled move
 * task reaches its end. Probes stand in for real components: a test hangs a function on their
 * update or destruction and reads the effect from local variables.
 */
#include "battle/LogicObject.h"

#include "battle/MoveTask.h"
#include "framework/schedule/ScheduleManager.h"
#include "support/EngineTest.h"

using namespace Client;

namespace {

// Both functions start out as empty lambdas, because calling an unset std::function would throw.
struct Probe : IComponent {
    void Awake(LogicObject&) override {}
    void Start() override {}
    void Update() override { onUpdate(); }
    void LateUpdate() override {}
    void Destroy() override { onDestroy(); }
    void Stop() override { isRunning = false; }
    void Resume() override { isRunning = true; }
    bool IsRunning() const override { return isRunning; }

    std::function<void()> onUpdate = [] {};
    std::function<void()> onDestroy = [] {};
    bool isRunning = true;
};

// Adds nothing but a type of its own, which tells an exact match from a match through the base.
struct SpecialProbe : Probe {};

using LogicObjects = EngineTest;

TEST_F(LogicObjects, ComponentsMayComeAndGoWhileTheyAreTicked)
{
    LogicObject owner;
    std::string calls;
    owner.AddComponent<Probe>()->Stop();
    owner.GetComponent<Probe>(false)->onUpdate = [&] { calls += "stopped "; };
    owner.AddComponent<Probe>()->onUpdate = [&] {
        owner.AddComponent<Probe>()->onUpdate = [&] {
            // Exit empties the owner from inside a component's own tick. The next line still uses
            // the captures of this function, so the component has to outlive that call.
            owner.Exit();
            calls += "newcomer ";
        };
        owner.AddComponent<Probe>()->onUpdate = [&] { calls += "too late "; };
    };
    owner.Update();
    // The stopped probe is skipped, the first newcomer is ticked within the same Update, and the
    // second is not, because the owner has exited by then.
    EXPECT_EQ(calls, "newcomer ");
    EXPECT_EQ(owner.GetComponentCount(), 0);
}

TEST_F(LogicObjects, RemovalByTypeIsExactAndDoesNotDestroy)
{
    LogicObject owner;
    int destroyed = 0;
    for (int i = 0; i < 2; ++i)
        owner.AddComponent<SpecialProbe>()->onDestroy = [&] { ++destroyed; };
    // Both components are SpecialProbes, so removal by the base type finds none. Removal by
    // pointer below does call Destroy, and GetComponent with true accepts derived types.
    EXPECT_FALSE(owner.RemoveComponent<Probe>());
    EXPECT_TRUE(owner.RemoveComponent<SpecialProbe>());
    EXPECT_EQ(destroyed, 0);
    EXPECT_TRUE(owner.RemoveComponent(owner.GetComponent<Probe>(true)));
    EXPECT_EQ(destroyed, 1);
}

using MoveTasks = EngineTest;

TEST_F(MoveTasks, RoutineKeepsItsTaskAndCompletesUnlessKilled)
{
    for (const bool kill : {false, true}) {
        float x = 0;
        int completions = 0;
        auto task = std::make_shared<MoveTask>(
            Vector3(0), Vector3(6, 0, 0), 0.f, [&](MoveTask&, Vector3) { ++completions; },
            [&](MoveTask&, Vector3 pos) { x = pos.x; });
        task->SetSpeed(2);
        Framework::ScheduleManager::Instance().StartRoutine(task->RunStartMove());
        RunFor(1);
        if (kill)
            task->Kill();
        // From here only the routine can keep the task alive. At speed 2 the way of 6 takes three
        // seconds: a kill after one second leaves x near 2, otherwise it arrives and completes
        // once.
        task.reset();
        RunFor(3);
        EXPECT_NEAR(x, kill ? 2 : 6, 0.1f);
        EXPECT_EQ(completions, kill ? 0 : 1);
    }
}

} // namespace
