/*
 * Forwards click, down, enter, exit and up callbacks to public events, adding the scene object
 * that the component sits on. One handler can therefore serve many elements and tell them apart by
 * its first argument. Callers fetch the listener with Get and subscribe to the event they need.
 */
#pragma once

#include "engine/canvas/events/PointerEvent.h"
#include "engine/core/Event.h"

namespace Gui {

// Turns the pointer events of its element into events that name the element.
class EventTriggerListener : public Engine::Behaviour,
                             public Engine::IPointerClickHandler,
                             public Engine::IPointerDownHandler,
                             public Engine::IPointerEnterHandler,
                             public Engine::IPointerExitHandler,
                             public Engine::IPointerUpHandler {
public:
    using VoidDelegate1 = Engine::Event<Engine::SceneObject*, Engine::PointerEvent&>;

    VoidDelegate1 OnClick;
    VoidDelegate1 OnDown;
    VoidDelegate1 OnEnter;
    VoidDelegate1 OnExit;
    VoidDelegate1 OnUp;

    // The object's own, added when it has none.
    static EventTriggerListener* Get(Engine::SceneObject* object)
    {
        // Asking again for the same object gives the same listener, so separate callers subscribe
        // to one shared set of events.
        return object->GetOrAddComponent<EventTriggerListener>();
    }

    // The event goes on by reference, so subscribers work on the very object that this handler
    // received.
    void OnPointerClick(Engine::PointerEvent& event) override { OnClick(GetSceneObject(), event); }
    void OnPointerDown(Engine::PointerEvent& event) override { OnDown(GetSceneObject(), event); }
    void OnPointerEnter(Engine::PointerEvent& event) override { OnEnter(GetSceneObject(), event); }
    void OnPointerExit(Engine::PointerEvent& event) override { OnExit(GetSceneObject(), event); }
    void OnPointerUp(Engine::PointerEvent& event) override { OnUp(GetSceneObject(), event); }
};

} // namespace Gui
