/*
 * Applies the stored order once, in Start, either through a canvas on the object or directly on
 * the renderers.
 */
#include "ui/graphics/UIDepth.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/Fields.h"

namespace Gui {

void UIDepth::DescribeFields(Engine::FieldList& fields)
{
    fields("order", m_Order)("isUI", m_IsUI);
}

void UIDepth::Start()
{
    if (m_IsUI) {
        auto* canvas = GetSceneObject()->GetOrAddComponent<Engine::Canvas>();
        // The canvas may be nested in another one, and then its own order counts only with the
        // override on.
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(m_Order);
    } else {
        for (Engine::Renderer* renderer : GetSceneObject()->GetComponentsInChildren<Engine::Renderer>())
            renderer->SetSortingOrder(m_Order);
    }
}

} // namespace Gui
