#pragma once

#include "engine/core/Logger.h"
#include "engine/scene/Scene.h"

namespace Engine {

struct Scene::State {
    struct Doomed {
        Ref<Object> target;
        double time;
    };

    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<Transform*> roots;
    std::vector<Ref<Behaviour>> unstarted;
    // By FrameCallback, in the order of starting. One that stops leaves a null behind until the next pass.
    std::array<std::vector<Behaviour*>, 4> listed;
    std::vector<Doomed> doomed;
};

inline Behaviour* AsBehaviour(Component& component)
{
    return component.GetComponentType().isBehaviour ? static_cast<Behaviour*>(&component) : nullptr;
}

// An exception that leaves the callback is logged with the component and its object.
template <class Callback>
void CallGuarded(Behaviour& behaviour, Callback&& callback)
{
    try {
        std::invoke(callback, behaviour);
    } catch (const std::exception& error) {
        Logger::Exception(error, behaviour.GetComponentType().Name() + " on " + behaviour.GetTransform()->Path());
    }
}

} // namespace Engine
