/*
 * Carries work from any thread to the main thread through three mailboxes, one for each frame
 * callback. The static functions post to a mailbox, and the component's Update, LateUpdate and
 * FixedUpdate drain the one that matches. Nothing runs unless such a component is in the scene.
 * RunState holds the instance for the current run and discards leftover actions when the run ends.
 */
#include "platform/MainThreadQueue.h"

#include "engine/core/Logger.h"
#include "engine/core/Mailbox.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/SceneObject.h"

#include <stdexcept>

namespace {

using ActionQueue = Engine::Mailbox<MainThreadQueue::Action>;

// Other threads reach the queues, so they belong to the process; `RunState` empties them after each run.
ActionQueue s_UpdateQueue;
ActionQueue s_LateUpdateQueue;
ActionQueue s_FixedUpdateQueue;

struct RunState {
    ~RunState()
    {
        for (ActionQueue* queue : {&s_UpdateQueue, &s_LateUpdateQueue, &s_FixedUpdateQueue})
            queue->TakeAll();
    }

    Engine::Ref<MainThreadQueue> instance;
};

Engine::RunLocal<RunState> s_Run;

void Enqueue(ActionQueue& queue, MainThreadQueue::Action action)
{
    // Checked on the calling thread, so the error reaches the code that passed the empty action
    // and not the later drain.
    if (!action)
        throw std::invalid_argument("action");
    queue.Post(std::move(action));
}

void Drain(ActionQueue& queue)
{
    for (const MainThreadQueue::Action& action : queue.TakeAll())
        Engine::Guarded(action, "MainThreadQueue");
}

} // namespace

void MainThreadQueue::executeInUpdate(Action action)
{
    Enqueue(s_UpdateQueue, std::move(action));
}

void MainThreadQueue::executeInLateUpdate(Action action)
{
    Enqueue(s_LateUpdateQueue, std::move(action));
}

void MainThreadQueue::executeInFixedUpdate(Action action)
{
    Enqueue(s_FixedUpdateQueue, std::move(action));
}

void MainThreadQueue::executeRoutine(Engine::Routine routine)
{
    // std::function needs a callable that can be copied, so the routine sits behind a shared
    // pointer and is moved out when the action runs. The instance is also looked up only then.
    executeInUpdate([waiting = std::make_shared<Engine::Routine>(std::move(routine))] {
        if (MainThreadQueue* host = instance())
            host->StartRoutine(std::move(*waiting));
    });
}

void MainThreadQueue::initThreadQueue(bool /*visible*/)
{
    if (!instance())
        s_Run->instance = Engine::SceneObject::Create("MainThreadExecuter")->AddComponent<MainThreadQueue>();
}

MainThreadQueue* MainThreadQueue::instance()
{
    return s_Run->instance;
}

void MainThreadQueue::Awake()
{
    // The first use of the run's state is what arms the emptying of the queues.
    static_cast<void>(*s_Run);
    Engine::KeepAcrossScenes(*GetSceneObject());
}

void MainThreadQueue::OnDisable()
{
    // Another queue component may be disabled while the registered one lives on, so only the
    // registered one clears the pointer.
    if (instance() == this)
        s_Run->instance = nullptr;
}

void MainThreadQueue::Update()
{
    Drain(s_UpdateQueue);
}

void MainThreadQueue::LateUpdate()
{
    Drain(s_LateUpdateQueue);
}

void MainThreadQueue::FixedUpdate()
{
    Drain(s_FixedUpdateQueue);
}
