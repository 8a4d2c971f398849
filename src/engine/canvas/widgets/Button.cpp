/*
 * Passes a pointer click on to the listeners of onClick, but only while the button is
 * interactable.
 */
#include "engine/canvas/widgets/Button.h"

#include "engine/scene/Fields.h"

namespace Engine {

void Button::OnPointerClick(PointerEvent&)
{
    if (Interactable())
        onClick();
}

void Button::DescribeFields(FieldList& fields)
{
    Selectable::DescribeFields(fields);
    fields("takesClicksOnChildren", m_TakesClicksOnChildren);
}

} // namespace Engine
