#pragma once

#include "engine/canvas/Alignment.h"
#include "engine/canvas/layout/Layout.h"

#include <vector>

namespace Engine {

// Arranges the active children that have a rectangle.
class LayoutGroup : public LayoutController {
public:
    void DescribeFields(FieldList& fields) override;

protected:
    std::vector<RectTransform*> Items() const;
    float Padding(int axis) const { return m_Padding[axis] + m_Padding[axis + 2]; }
    // Where content of that length starts, from the left or the top.
    float ContentStart(int axis, float length) const;
    static void PlaceItem(RectTransform& item, int axis, float start, float length);

private:
    Vector4 m_Padding{0}; // left, top, right, bottom
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
};

// A row or a column.
class LinearLayoutGroup : public LayoutGroup {
public:
    void ArrangeChildren(int axis) override;
    float PreferredSize(int axis) override;
    void DescribeFields(FieldList& fields) override;

protected:
    explicit LinearLayoutGroup(int mainAxis) : m_MainAxis(mainAxis) {}

private:
    float ItemLength(RectTransform& item, int axis) const;

    int m_MainAxis;
    float m_Spacing = 0;
    bool m_Stretch = false;
    bool m_FitChildren = false;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

// Equal cells, row by row.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vector2 CellSize() const { return m_CellSize; }
    Vector2 Spacing() const { return m_Spacing; }
    int Columns(int itemCount) const;

    void ArrangeChildren(int axis) override;
    float PreferredSize(int axis) override;
    void DescribeFields(FieldList& fields) override;

private:
    float ContentLength(int axis, int itemCount) const;

    Vector2 m_CellSize{100};
    Vector2 m_Spacing{0};
    int m_Columns = 0; // 0: as many as fit
};

} // namespace Engine
