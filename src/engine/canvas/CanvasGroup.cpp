/*
 * Ties a group to its object's rect transform, where the canvas walks look it up, and unties it
 * again on destruction.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/scene/Fields.h"

namespace Engine {

CanvasGroup::~CanvasGroup()
{
    if (m_RectTransform)
        m_RectTransform->GetParts().group = nullptr;
}

void CanvasGroup::DescribeFields(FieldList& fields)
{
    fields("alpha", m_Alpha)("blocksRaycasts", m_BlocksRaycasts);
}

void CanvasGroup::OnAdded()
{
    CanvasBehaviour::OnAdded();
    m_RectTransform->GetParts().group = this;
}

} // namespace Engine
