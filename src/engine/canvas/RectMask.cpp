/*
 * Registers the mask with its rect transform and removes it again on destruction.
 */
#include "engine/canvas/RectMask.h"

namespace Engine {

RectMask::~RectMask()
{
    if (m_RectTransform)
        m_RectTransform->GetParts().mask = nullptr;
}

void RectMask::OnAdded()
{
    CanvasBehaviour::OnAdded();
    m_RectTransform->GetParts().mask = this;
}

} // namespace Engine
