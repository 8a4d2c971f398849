/*
 * Keeps one graphic's look in step with two flags, interactable and pressed. The setters, the
 * pointer events and enabling all end in ShowState, which works out the tint and sprite afresh
 * from the current fields. Disabling only clears the pressed flag; the look catches up when the
 * widget is enabled again.
 */
#include "engine/canvas/widgets/Selectable.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/scene/Fields.h"

namespace Engine {

void Selectable::SetInteractable(bool interactable)
{
    m_Interactable = interactable;
    ShowState();
}

void Selectable::SetStateColors(Color pressed, Color disabled)
{
    m_PressedColor = pressed;
    m_DisabledColor = disabled;
    ShowState();
}

void Selectable::OnPointerDown(PointerEvent&)
{
    // Recorded even while not interactable; ShowState gives the disabled look precedence.
    m_IsPressed = true;
    ShowState();
}

void Selectable::OnPointerUp(PointerEvent&)
{
    m_IsPressed = false;
    ShowState();
}

void Selectable::DescribeFields(FieldList& fields)
{
    fields("interactable", m_Interactable)("targetGraphic", m_TargetGraphic)("pressedColor", m_PressedColor);
    fields("disabledColor", m_DisabledColor)("disabledSprite", m_DisabledSprite);
}

void Selectable::OnEnable()
{
    ShowState();
}

void Selectable::OnDisable()
{
    m_IsPressed = false;
}

void Selectable::ShowState()
{
    Graphic* graphic = m_TargetGraphic ? m_TargetGraphic.Get() : m_RectTransform->GetParts().graphic;
    if (!graphic)
        return;
    // Stays null unless there is a disabled sprite and the graphic is an Image; switching off then
    // falls back to the disabled tint.
    auto* image = m_DisabledSprite ? dynamic_cast<Image*>(graphic) : nullptr;
    if (image)
        image->SetOverrideSprite(m_Interactable ? nullptr : m_DisabledSprite);
    if (m_Interactable)
        graphic->SetTint(m_IsPressed ? m_PressedColor : Color::White);
    else
        graphic->SetTint(image ? Color::White : m_DisabledColor);
}

} // namespace Engine
