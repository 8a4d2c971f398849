#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/events/PointerEvent.h"

// Lets its element be moved about inside an area, and shrinks it under the pointer.
class MyDragEvent : public Engine::CanvasBehaviour,
                    public Engine::IPointerDownHandler,
                    public Engine::IPointerUpHandler,
                    public Engine::IPointerEnterHandler,
                    public Engine::IPointerExitHandler,
                    public Engine::IDragHandler,
                    public Engine::IEndDragHandler {
public:
    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent& event) override;
    void OnPointerUp(Engine::PointerEvent&) override { m_Offset = {}; }
    void OnEndDrag(Engine::PointerEvent&) override { m_Offset = {}; }
    void OnPointerEnter(Engine::PointerEvent& event) override;
    void OnPointerExit(Engine::PointerEvent& event) override;
    void DescribeFields(Engine::FieldList& fields) override;

private:
    Engine::Ref<Engine::RectTransform> m_Canvas;
    Vector2 m_Offset{0}; // from the pointer to the element
};
