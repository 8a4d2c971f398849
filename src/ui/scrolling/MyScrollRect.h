#pragma once

#include "engine/canvas/widgets/ScrollRect.h"

// A list that stands still, and hands its drag to an item, while that item is being dragged out of it.
class MyScrollRect : public Engine::ScrollRect {
public:
    Engine::SceneObject* GetDraggingSceneObject() const { return m_DraggingSceneObject; }
    void SetDraggingSceneObject(Engine::SceneObject* object) { m_DraggingSceneObject = object; }

    void OnBeginDrag(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent& event) override;
    void OnEndDrag(Engine::PointerEvent& event) override;

private:
    // False when there is no such item.
    template <class Handler>
    bool HandOver(void (Handler::*method)(Engine::PointerEvent&), Engine::PointerEvent& event);

    Engine::Ref<Engine::SceneObject> m_DraggingSceneObject;
};
