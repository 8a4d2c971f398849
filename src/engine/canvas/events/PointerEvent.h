#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

class Camera;

// What one pointer (the mouse or a finger) is doing. Positions are screen pixels from the lower left corner.
struct PointerEvent {
    int pointerId = 0;
    Vector2 position{0};
    Vector2 delta{0};
    Vector2 pressPosition{0};
    Vector2 scrollDelta{0}; // wheel notches, up and right
    bool dragging = false;

    // The topmost ray target under the pointer.
    Ref<SceneObject> pointerEnter;
    // What will hear the release, and the rest of the drag. A handler may point them elsewhere.
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> pointerDrag;

    // Of the canvases under the pointer now and at the press; null for an overlay.
    Ref<Camera> enterCamera;
    Ref<Camera> pressCamera;
};

// An event goes to the enabled components of the nearest object, from the ray target upward, that handle it. Enter
// and exit reach every object on the way up.
#define ENGINE_POINTER_HANDLER(Name)                                                                                   \
    class I##Name##Handler {                                                                                           \
    public:                                                                                                            \
        virtual void On##Name(PointerEvent& event) = 0;                                                                \
                                                                                                                       \
    protected:                                                                                                         \
        ~I##Name##Handler() = default;                                                                                 \
    }

ENGINE_POINTER_HANDLER(PointerDown); // IPointerDownHandler::OnPointerDown, and so on
ENGINE_POINTER_HANDLER(PointerUp);
ENGINE_POINTER_HANDLER(PointerEnter);
ENGINE_POINTER_HANDLER(PointerExit);
ENGINE_POINTER_HANDLER(BeginDrag);
ENGINE_POINTER_HANDLER(Drag);
ENGINE_POINTER_HANDLER(EndDrag);
ENGINE_POINTER_HANDLER(Drop);
ENGINE_POINTER_HANDLER(Scroll);

#undef ENGINE_POINTER_HANDLER

// A click is a press and a release on the same handler, without a drag that something else took in between.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(PointerEvent& event) = 0;
    // False when only a hit on the handler's own graphic counts.
    virtual bool TakesClicksOnChildren() const { return true; }

protected:
    ~IPointerClickHandler() = default;
};

} // namespace Engine
