#include "engine/scene/Component.h"

#include "engine/core/Logger.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

#include <optional>

namespace Engine {

namespace {

Routine Repeat(std::function<void()> action, float delay, std::optional<float> interval)
{
    // Counting from the due time keeps the rhythm from drifting by a part of a frame with every call.
    for (double due = Time::Now() + delay;; due = std::max(due + *interval, Time::Now())) {
        co_await Seconds(due - Time::Now());
        Guarded(action, "an invocation");
        if (!interval)
            co_return;
    }
}

} // namespace

void Behaviour::SetEnabled(bool enabled)
{
    m_Enabled = enabled;
    if (m_IsAwake)
        Scene::Reconcile(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine)
{
    if (m_IsDying || !GetSceneObject()->ActiveInHierarchy())
        return {};
    // Sweeping only when the list is full keeps a start cheap for an owner of many routines.
    if (m_Routines.size() == m_Routines.capacity())
        std::erase_if(m_Routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    return RoutineRunner::Start(std::move(routine),
                                [this](RoutineHandle handle) { m_Routines.push_back(std::move(handle)); });
}

void Behaviour::StopAllRoutines()
{
    for (const RoutineHandle& handle : std::exchange(m_Routines, {}))
        handle.Stop();
}

RoutineHandle Behaviour::Invoke(std::function<void()> action, float delay)
{
    return StartRoutine(Repeat(std::move(action), delay, std::nullopt));
}

RoutineHandle Behaviour::InvokeRepeating(std::function<void()> action, float delay, float interval)
{
    return StartRoutine(Repeat(std::move(action), delay, interval));
}

} // namespace Engine
