#pragma once

#include "engine/canvas/events/PointerEvent.h"
#include "engine/canvas/graphics/Graphic.h"

#include <memory>

namespace Engine {

class Sprite;

// The base of the widgets: it can be switched off, and its graphic shows when it is pressed or off.
class Selectable : public CanvasBehaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return m_IsPressed; }
    void SetStateColors(Color pressed, Color disabled);

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void DescribeFields(FieldList& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowState();

    Ref<Graphic> m_TargetGraphic; // the object's own unless set
    Color m_PressedColor{0.78f, 0.78f, 0.78f, 1};
    Color m_DisabledColor{0.55f, 0.55f, 0.6f, 1};
    std::shared_ptr<Sprite> m_DisabledSprite;
    bool m_Interactable = true;
    bool m_IsPressed = false;
};

} // namespace Engine
