#pragma once

#include "engine/canvas/events/PointerEvent.h"

#include <functional>

struct DragEventParm {
    Engine::SceneObject* target = nullptr;
    Vector3 position{0}; // of the pointer, on the screen
};

// Turns the drags of its element into callbacks.
class DragEventListener : public Engine::Behaviour,
                          public Engine::IBeginDragHandler,
                          public Engine::IDragHandler,
                          public Engine::IEndDragHandler {
public:
    using Callback = std::function<void(const DragEventParm&)>;

    Callback onBeginDrag;
    Callback onDrag;
    Callback onEndDrag;

    void OnBeginDrag(Engine::PointerEvent& event) override { Raise(onBeginDrag, event); }
    void OnDrag(Engine::PointerEvent& event) override { Raise(onDrag, event); }
    void OnEndDrag(Engine::PointerEvent& event) override { Raise(onEndDrag, event); }

private:
    // By value, since a callback may replace itself.
    void Raise(Callback callback, const Engine::PointerEvent& event) const
    {
        if (callback)
            callback({GetSceneObject(), {event.position, 0}});
    }
};
