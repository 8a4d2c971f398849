#pragma once

#include "engine/canvas/RectTransform.h"

namespace Engine {

// A component that sizes its own rectangle or arranges its children. It runs only after something that it depends on
// has changed: all widths of a tree first, then the heights.
class LayoutController : public CanvasBehaviour {
public:
    void OnAdded() override;
    void OnEnable() override;

    // Axis 0 is horizontal. A tree is sized from the inside out, then arranged from the outside in.
    virtual void SizeSelf(int /*axis*/) {}
    virtual void ArrangeChildren(int /*axis*/) {}
    // Negative when it has no opinion.
    virtual float PreferredSize(int /*axis*/) { return -1; }
};

// Overrides what layouts take for an element's size.
class LayoutElement final : public CanvasBehaviour {
public:
    bool IgnoreLayout() const { return m_IgnoreLayout; }
    float PreferredSize(int axis) const { return m_PreferredSize[axis]; }

    void DescribeFields(FieldList& fields) override;

private:
    Vector2 m_PreferredSize{-1};
    bool m_IgnoreLayout = false;
};

// Makes the rectangle as large as its layout group, text or image prefers.
class ContentSizeFitter final : public LayoutController {
public:
    void SetFit(bool horizontal, bool vertical);

    void SizeSelf(int axis) override;
    void DescribeFields(FieldList& fields) override;

private:
    bool m_Horizontal = false;
    bool m_Vertical = false;
};

namespace Layout {

// Has the layouts that depend on `rect` run again before the next drawing.
void MarkDirty(RectTransform& rect);
// Runs them now.
void Flush();
float PreferredSize(RectTransform& rect, int axis);

} // namespace Layout

} // namespace Engine
