#pragma once

#include "engine/canvas/RectTransform.h"

namespace Engine {

// Fades a subtree, or takes it out of the pointer's way.
class CanvasGroup final : public CanvasBehaviour {
public:
    ~CanvasGroup() override;

    // Above 1 it shows as 1.
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }

    void DescribeFields(FieldList& fields) override;
    void OnAdded() override;

private:
    float m_Alpha = 1;
    bool m_BlocksRaycasts = true;
};

} // namespace Engine
