#pragma once

#include "engine/canvas/events/PointerEvent.h"
#include "engine/core/Logger.h"

#include <optional>
#include <vector>

namespace Engine {

class Graphic;

// Turns the input into pointer events for the canvases, while the scene has an enabled one.
class EventSystem final : public Behaviour {
public:
    // How many pixels a pressed pointer moves before it drags.
    static constexpr float DragThreshold = 10;

    // The topmost ray target at a screen point, or null. With a layer, only targets of that layer count.
    static Graphic* Raycast(Vector2 screenPoint, std::optional<int> layer = {});

    // Calls the object's enabled handlers: `Send(object, &IDragHandler::OnDrag, event)`. Null is ignored.
    template <class Handler>
    static void Send(SceneObject* object, void (Handler::*method)(PointerEvent&), PointerEvent& event)
    {
        for (const Ref<Behaviour>& behaviour : HandlersOn<Handler>(object))
            if (behaviour && behaviour->IsActiveAndEnabled())
                Guarded([&] { (dynamic_cast<Handler&>(*behaviour).*method)(event); });
    }

    // The object itself or its nearest ancestor with an enabled handler, or null.
    template <class Handler>
    static SceneObject* FindHandler(SceneObject* object)
    {
        for (Transform* t = object ? object->GetTransform() : nullptr; t; t = t->Parent())
            if (!HandlersOn<Handler>(t->GetSceneObject()).empty())
                return t->GetSceneObject();
        return nullptr;
    }

    // What a click on the ray target `hit` would reach, or null.
    static SceneObject* FindClickHandler(SceneObject* hit);

    // For the frame loop.
    static void ProcessInput();

    void OnEnable() override;
    void OnDisable() override;

private:
    template <class Handler>
    static std::vector<Ref<Behaviour>> HandlersOn(SceneObject* object)
    {
        std::vector<Ref<Behaviour>> handlers;
        if (object)
            for (Behaviour* behaviour : object->GetComponents<Behaviour>())
                if (behaviour->IsActiveAndEnabled() && dynamic_cast<Handler*>(behaviour))
                    handlers.emplace_back(behaviour);
        return handlers;
    }
};

} // namespace Engine
