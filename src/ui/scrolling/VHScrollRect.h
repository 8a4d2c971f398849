/*
 * Lets the base class handle a drag callback first and raises the matching event afterwards, so
 * listeners find the scrolling already updated.
 */
#pragma once

#include "engine/canvas/widgets/ScrollRect.h"

// A scroll view that also reports its drags.
class VHScrollRect : public Engine::ScrollRect {
public:
    // Listeners get the event by reference, so their changes reach the caller's object.
    Engine::Event<Engine::PointerEvent&> EventOnBeginDrag;
    Engine::Event<Engine::PointerEvent&> EventOnDrag;
    Engine::Event<Engine::PointerEvent&> EventOnEndDrag;

    void OnBeginDrag(Engine::PointerEvent& event) override
    {
        ScrollRect::OnBeginDrag(event);
        EventOnBeginDrag(event);
    }

    void OnDrag(Engine::PointerEvent& event) override
    {
        ScrollRect::OnDrag(event);
        EventOnDrag(event);
    }

    void OnEndDrag(Engine::PointerEvent& event) override
    {
        ScrollRect::OnEndDrag(event);
        EventOnEndDrag(event);
    }
};
