/*
 * Runs the engine from start to end: it sets up the services, steps frames at a steady rate and
 * takes everything down again. The state of a run sits in `s_Run`, which the functions of
 * `Application` read and change. Quitting and failing only set that state; `Run` notices it
 * between frames, and the destructor then raises the quit event before it clears the scene. `Main`
 * wraps all this and turns a failure into a message and an exit status.
 */
#include "engine/Runtime.h"

#include "engine/EngineComponents.h"
#include "engine/animation/Armature.h"
#include "engine/animation/Tween.h"
#include "engine/backend/Input.h"
#include "engine/backend/Screen.h"
#include "engine/backend/Window.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/core/Logger.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/core/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/services/Device.h"
#include "engine/services/Preferences.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

namespace Engine {

namespace {

// Minimised, there is little to do but notice that the window is back.
constexpr int HiddenFrameRate = 5;

struct RunState {
    RunSettings settings;
    std::string failure;
    int targetFrameRate = 60;
    bool isQuitting = false;
    bool isShuttingDown = false;
    bool isHidden = false;
    bool hasRaisedQuit = false;
    // Takes the thread that creates this state, against which `Abandon` later compares its caller.
    std::thread::id mainThread = std::this_thread::get_id();
    Event<> onQuit;
};

// The first value of a run, and so the last to go.
RunLocal<RunState> s_Run;

void RaiseQuit()
{
    // The flag is set before the event is raised, so a handler that ends up in `Abandon` doesn't
    // raise it again.
    if (!std::exchange(s_Run->hasRaisedQuit, true))
        Guarded([] { s_Run->onQuit(); }, "quitting");
}

} // namespace

Runtime::Runtime(RunSettings settings)
{
    // Comes first, as it would wipe settings that were stored before it.
    RunLocalBase::ResetAll();
    s_Run->settings = std::move(settings);
    try {
        RegisterEngineComponents();
        Random::Seed(s_Run->settings.seed ? *s_Run->settings.seed : std::random_device()());
        DateTime::SetRunStart(s_Run->settings.startDate);

        // The preferences live in the persistent folder, so the folders must be settled before
        // they are opened.
        Device::FillInFolders(s_Run->settings);
        Preferences::Open();

        Graphics::Start(s_Run->settings);

        LoadScene(s_Run->settings.startScene);
    } catch (...) {
        // C++ runs no destructor for an object whose constructor throws, so what has been started
        // is taken down here.
        Shutdown();
        throw;
    }
}

Runtime::~Runtime()
{
    // The behaviours go first, while the scene still stands, so that the handlers of the event can
    // save what they have settled.
    Scene::ForEachRunning(&Behaviour::OnApplicationQuit);
    if (Application::IsQuitting())
        RaiseQuit();
    Shutdown();
}

void Runtime::Abandon(const std::string& failure)
{
    // The game lives on the main thread; from another, a save would race the frame.
    if (std::this_thread::get_id() == s_Run->mainThread) {
        Application::Fail(failure);
        RaiseQuit();
    }
    std::fprintf(stderr, "%s: %s\n", s_Run->settings.title.c_str(), failure.c_str());
    // `_Exit` flushes no streams and runs no destructors, so pending output is written out here.
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

void Runtime::Shutdown()
{
    // Set before the scene is cleared, so that destruction callbacks can see it. The messages they
    // log are delivered at the end.
    s_Run->isShuttingDown = true;
    Scene::Clear(false);
    RunLocalBase::ResetAll();
    Preferences::Close();
    Logger::DeliverPending();
}

void Runtime::Step(double realSeconds)
{
    Time::BeginFrame(realSeconds);
    Logger::DeliverPending();
    try {
        LoadRequestedScene();
    } catch (const std::exception& error) {
        // The rest of this frame still runs; `Run` stops before the next.
        Application::Fail(error.what());
    }

    Window::PumpEvents();
    Input::BeginFrame();

    EventSystem::ProcessInput();
    Physics::ProcessInput();

    Scene::StartPending();
    // May run several times or not at all in a frame, depending on the time that has built up.
    while (Time::NextFixedStep()) {
        Scene::Call(FrameCallback::Fixed);
        RoutineRunner::ResumeAfterFixedStep();
    }
    Scene::Call(FrameCallback::Update);
    RoutineRunner::ResumeDue();
    Tween::AdvanceAll(Time::DeltaTime());

    Armature::AdvanceAll(Time::DeltaTime());

    ParticleSystem::UpdateAll();

    // Comes after routines, tweens, armatures and particles, so late callbacks see where this
    // frame has put things, and before the canvases and the picture.
    Scene::Call(FrameCallback::Late);

    Canvas::UpdateAll();

    Graphics::PresentFrame();

    RoutineRunner::ResumeAtEndOfFrame();
    Scene::FinishDestructions();
}

void Runtime::Run()
{
    using Clock = std::chrono::steady_clock;
    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    while (!Application::IsQuitting()) {
        const Clock::time_point now = Clock::now();
        // `exchange` hands back the previous start and stores this one, so a step gets the time
        // since the last step began, sleep included.
        Step(std::chrono::duration<double>(now - std::exchange(previous, now)).count());

        // At 60 a frame lasts about 16.7 ms, and 200 ms while hidden. If a frame due at 100 ms
        // ends at 150, the next beat counts from 150.
        const int frameRate = s_Run->isHidden ? HiddenFrameRate : s_Run->targetFrameRate;
        // A late frame moves the beat instead of making the next ones hurry.
        due = std::max(due + Clock::duration(std::chrono::seconds(1)) / frameRate, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

int Runtime::Main(RunSettings settings, const std::function<void()>& prepare)
{
    std::string failure;
    try {
        // Passes a copy, since the title and the display are still needed below when the run is
        // gone.
        Runtime runtime(settings);
        if (prepare)
            prepare();
        runtime.Run();
        // Copied while the run exists, because its destructor resets the state that holds the
        // text.
        failure = Application::Failure();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure.empty())
        return EXIT_SUCCESS;

    std::fprintf(stderr, "%s: %s\n", settings.title.c_str(), failure.c_str());
    if (settings.display == Display::Window)
        Screen::ShowErrorBox(settings.title, failure);
    return EXIT_FAILURE;
}

namespace Application {

RunSettings& Settings()
{
    return s_Run->settings;
}

void Quit()
{
    s_Run->isQuitting = true;
}

void Fail(std::string message)
{
    // Later failures tend to follow from the first.
    if (s_Run->failure.empty())
        s_Run->failure = std::move(message);
    Quit();
}

Event<>& OnQuit()
{
    return s_Run->onQuit;
}

bool IsQuitting()
{
    return s_Run->isQuitting;
}

const std::string& Failure()
{
    return s_Run->failure;
}

bool IsShuttingDown()
{
    return s_Run->isShuttingDown;
}

int TargetFrameRate()
{
    return s_Run->targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond)
{
    // At least 1, because `Run` divides by it.
    s_Run->targetFrameRate = std::max(1, framesPerSecond);
}

bool IsHidden()
{
    return s_Run->isHidden;
}

void SetHidden(bool hidden)
{
    // Only a real change is passed on, and the new value is already in place when the behaviours
    // hear of it.
    if (std::exchange(s_Run->isHidden, hidden) != hidden)
        Scene::ForEachRunning([hidden](Behaviour& behaviour) { behaviour.OnApplicationPause(hidden); });
}

} // namespace Application

} // namespace Engine
