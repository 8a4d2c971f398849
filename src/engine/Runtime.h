#pragma once

#include "engine/RunSettings.h"
#include "engine/core/Event.h"

#include <functional>

#include <string>

namespace Engine {

// One run of the engine, from its construction to its destruction; one at a time. The constructor throws when
// the run cannot start.
class Runtime {
public:
    explicit Runtime(RunSettings settings);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // One frame that took so long in the real world.
    void Step(double realSeconds);
    // Frames at the target rate until the application quits.
    void Run();

    // A whole program: starts, runs, reports a failure to the user, and gives the exit status.
    // `prepare` runs before the first frame.
    static int Main(RunSettings settings, const std::function<void()>& prepare = {});

    // Ends a run that can neither go on nor be taken down, as when its display has gone away: raises
    // `Application::OnQuit` (unless it has been already, and only on the main thread), tells the user as a failed
    // start does, and ends the process with a failure status, destroying nothing.
    [[noreturn]] static void Abandon(const std::string& failure);

private:
    static void Shutdown();
};

namespace Application {

// With the folders filled in. Tests change the language or the reachability here in mid-run.
RunSettings& Settings();

// Ends the run after this frame.
void Quit();
// Raised once as a run that was asked to quit ends (by `Quit`, `Fail`, the window's close button, or a terminate,
// interrupt or hang-up signal to a windowed run), after every `Behaviour::OnApplicationQuit`: the last moment to
// save, with whatever those have settled. A windowed run whose display goes away raises it too, wherever the frame
// is, without those calls and just before the process ends. A run that is merely destroyed, as between tests, does
// not raise it.
Event<>& OnQuit();
// Ends the run after this frame with a message for the user and a non-zero exit status.
void Fail(std::string message);
bool IsQuitting();
// Empty unless the run has failed.
const std::string& Failure();
// True while the run is being taken down: destruction callbacks should start nothing new.
bool IsShuttingDown();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// Hidden means minimised: nothing is drawn. A change reaches every `Behaviour::OnApplicationPause`.
bool IsHidden();
void SetHidden(bool hidden);

} // namespace Application

} // namespace Engine
