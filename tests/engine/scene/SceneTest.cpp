/*
 * Pins down the life of objects and components: the order within a frame, the bounds of game time,
 * sleep, destruction, parenting and restarts. Probes write down their callbacks, and comparing the
 * whole string catches a missing, extra or misplaced call. Destroy leaves its target alive until
 * the end of a frame, so tests keep a Ref or the shared notes to look at what remains.
 */
#include "engine/scene/Scene.h"
#include "Probe.h"
#include "engine/animation/Tween.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"

using namespace Engine;

using SceneTest = EngineTest;

namespace {

Routine NoteFramePhases(Probe* probe)
{
    // Both waits end within one frame, this one after FixedUpdate and the next after LateUpdate.
    co_await FixedStep();
    probe->Note("after-fixed");
    co_await EndOfFrame();
    probe->Note("end-of-frame");
}

Routine NoteNextFrame(Probe* probe)
{
    co_await NextFrame();
    probe->Note("routine");
}

} // namespace

TEST_F(SceneTest, AFrameKeepsItsOrder)
{
    Probe* probe = MakeProbe();
    EXPECT_EQ(probe->Take(), "awake enable ");
    probe->StartRoutine(NoteFramePhases(probe));
    probe->StartRoutine(NoteNextFrame(probe));
    Tween::MoveX(*probe->GetTransform(), 1, 1).OnUpdate([probe] { probe->Note("tween"); });
    // Although destroyed before the frame begins, the probe goes through all of it, and disable
    // and destroy come last.
    Destroy(probe->GetSceneObject());

    // The probe is gone after Step, so the string has to be held from here.
    const auto notes = probe->notes;
    Step();
    EXPECT_EQ(*notes, "start fixed after-fixed update routine tween late end-of-frame disable destroy ");
}

TEST_F(SceneTest, TheTimeScaleAndTheLongestFrameBoundGameTime)
{
    int fixedSteps = 0;
    MakeProbe()->on["fixed"] = [&] {
        ++fixedSteps;
        EXPECT_EQ(Time::DeltaTime(), Time::FixedDeltaTime);
    };
    Time::SetScale(0.5f);
    RunFor(2);
    // Two seconds at half speed are one second of game time, which holds 50 fixed steps of 0.02.
    EXPECT_EQ(fixedSteps, 50);

    Time::SetScale(1);
    // A frame of an hour counts as LongestFrame, on top of the one second already played.
    Time::BeginFrame(3600);
    EXPECT_NEAR(Time::Now(), 1 + Time::LongestFrame, 1e-9);
}

TEST_F(SceneTest, InactiveObjectsSleep)
{
    SceneObject* parent = SceneObject::Create("parent");
    parent->SetActive(false);
    const Probe* probe = MakeProbe(parent->GetTransform());
    Step();
    EXPECT_EQ(probe->Take(), "");
    EXPECT_EQ(SceneObject::Find("probe"), nullptr);

    parent->SetActive(true);
    EXPECT_EQ(SceneObject::Find("parent/probe"), probe->GetSceneObject());
    Step();
    parent->SetActive(false);
    Step();
    parent->SetActive(true);
    Step();
    // Time left over from fixed steps carries on while the probe sleeps. Four frames of 1/30
    // second hold 1, 2, 2 and 1 steps of 0.02, and the probe is awake for the second and the
    // fourth. It wakes and starts once, but is enabled twice.
    EXPECT_EQ(probe->Take(), "awake enable start fixed fixed update late disable enable fixed update late ");
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsCall)
{
    MakeProbe()->on["update"] = [] { throw std::runtime_error("broken"); };
    int updates = 0;
    MakeProbe()->on["update"] = [&] { ++updates; };
    Step(2);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(TakeErrors("broken"), 2);
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesEveryRef)
{
    const Ref parent = MakeProbe();
    const Ref child = MakeProbe(parent->GetTransform());
    const Ref bystander = MakeProbe();
    Ref<Probe> lateChild;
    // This runs in the middle of the removal. A child added to the dying parent and an unrelated
    // object destroyed from here must be gone as well when the checks below run.
    child->on["destroy"] = [&] {
        EXPECT_TRUE(parent);
        lateChild = MakeProbe(parent->GetTransform());
        Destroy(bystander->GetSceneObject());
    };
    Destroy(parent->GetSceneObject(), 1);
    // The parent takes the child along after 1 second. The last RunFor lets this later order come
    // due for an object that no longer exists.
    Destroy(child->GetSceneObject(), 5);

    RunFor(0.9);
    EXPECT_TRUE(child);
    RunFor(0.2);
    EXPECT_FALSE(parent || child || bystander || lateChild);
    EXPECT_THROW(child->Take(), std::logic_error);
    EXPECT_EQ(Scene::ObjectCount(), 0);
    RunFor(5);
}

TEST_F(SceneTest, AComponentCanBeDestroyedFromItsOwnEvent)
{
    const Ref probe = MakeProbe();
    const Ref object = probe->GetSceneObject();
    const auto event = std::make_shared<Event<>>();
    // The handler destroys the component whose own Update is firing the event, so the call has to
    // finish before the component goes. Its object stays.
    const Connection connection = event->Connect([&] { Destroy(probe); });
    probe->on["update"] = [event] { (*event)(); };
    Step(2);
    EXPECT_FALSE(probe);
    EXPECT_EQ(object->GetComponent<Probe>(), nullptr);
}

TEST_F(SceneTest, ReparentingCanKeepTheWorldPlacement)
{
    Transform& parent = *SceneObject::Create("parent")->GetTransform();
    parent.SetPosition({10, 0, 0});
    parent.SetLocalRotation(RotationZ(90));
    parent.SetLocalScale(Vector3(2));
    Transform& child = *SceneObject::Create("child")->GetTransform();
    child.SetPosition({10, 4, 0});

    child.SetParent(&parent, true);
    // Seen from the parent the child is at (0, 4, 0). Undoing the turn gives (4, 0, 0), and
    // undoing the scale gives (2, 0, 0).
    EXPECT_LT(glm::distance(child.LocalPosition(), Vector3(2, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child.TransformPoint({1, 0, 0}), Vector3(11, 4, 0)), 1e-5f);
    parent.SetPosition({0, 0, 0});
    EXPECT_LT(glm::distance(child.Position(), Vector3(0, 4, 0)), 1e-5f);
    // The child already hangs below the parent, so this would close a loop.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(SceneTest, ARestartForgetsTheRun)
{
    // A static outlives the run, so the 0 after Restart comes from RunLocal and not from a new
    // variable.
    static RunLocal<int> counter;
    ++*counter;
    Probe* probe = MakeProbe();
    KeepAcrossScenes(*probe->GetSceneObject());
    Scene::Clear(true);
    // The kept probe has noted neither disable nor destroy, so Clear spared it. Restart below
    // removes it all the same.
    EXPECT_EQ(probe->Take(), "awake enable ");

    const auto notes = probe->notes;
    Step();
    Restart();
    EXPECT_TRUE(notes->ends_with("disable destroy "));
    EXPECT_EQ(*counter, 0);
    EXPECT_EQ(Time::Now(), 0);
}
