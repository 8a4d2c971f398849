#pragma once

#include "engine/scene/Component.h"

#include <functional>

// Runs actions that any thread has queued, in their order, in the frame callback of their choice. The queues are
// shared, so any of these components drains them; what is still queued when the run ends is dropped.
class MainThreadQueue : public Engine::Behaviour {
public:
    using Action = std::function<void()>;

    // An empty action throws std::invalid_argument. One queued by a running action waits for the next callback.
    static void executeInUpdate(Action action);
    static void executeInLateUpdate(Action action);
    static void executeInFixedUpdate(Action action);
    // Starts it in the next frame; nothing without `instance`.
    static void executeRoutine(Engine::Routine routine);

    // Makes `instance`, for a scene that has no queue of its own. Main thread only, like `instance`.
    static void initThreadQueue(bool visible = false);
    static MainThreadQueue* instance();

    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
};
