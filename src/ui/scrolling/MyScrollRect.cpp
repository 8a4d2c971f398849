/*
 * Sends drag events either to the scene object that was set as being dragged or to the normal
 * scrolling. The three handlers try HandOver first and scroll when it returns false.
 */
#include "ui/scrolling/MyScrollRect.h"

#include "engine/canvas/events/EventSystem.h"

template <class Handler>
bool MyScrollRect::HandOver(void (Handler::*method)(Engine::PointerEvent&), Engine::PointerEvent& event)
{
    if (!m_DraggingSceneObject)
        return false;
    // The list will not hear of this drag again.
    ScrollRect::OnEndDrag(event);
    // The new target counts for later events, so the current one must still be sent by hand.
    event.pointerDrag = event.pointerPress = m_DraggingSceneObject;
    Engine::EventSystem::Send(m_DraggingSceneObject, method, event);
    return true;
}

void MyScrollRect::OnBeginDrag(Engine::PointerEvent& event)
{
    if (!HandOver(&IBeginDragHandler::OnBeginDrag, event))
        ScrollRect::OnBeginDrag(event);
}

void MyScrollRect::OnDrag(Engine::PointerEvent& event)
{
    if (!HandOver(&IDragHandler::OnDrag, event))
        ScrollRect::OnDrag(event);
}

void MyScrollRect::OnEndDrag(Engine::PointerEvent& event)
{
    if (!HandOver(&IEndDragHandler::OnEndDrag, event))
        ScrollRect::OnEndDrag(event);
}
