/*
 * Places children in rows, columns or grids, one axis at a time. Each group works out the length
 * of its content, asks ContentStart where that begins under the padding and alignment, and hands
 * every item to PlaceItem. Starts are counted from the left or the top, and PlaceItem alone turns
 * them into anchored positions. PreferredSize includes the padding, while content lengths leave it
 * out.
 */
#include "engine/canvas/layout/LayoutGroups.h"

#include "engine/scene/Fields.h"

namespace Engine {

void LayoutGroup::DescribeFields(FieldList& fields)
{
    fields("padding", m_Padding)("alignment", m_Alignment);
}

std::vector<RectTransform*> LayoutGroup::Items() const
{
    std::vector<RectTransform*> items;
    for (const Transform* child : GetTransform()->Children()) {
        const SceneObject& object = *child->GetSceneObject();
        // A doomed object can still be among the children, and must not take up a place.
        if (!child->GetRectTransform() || !object.ActiveSelf() || object.IsDoomed())
            continue;
        if (const auto* element = object.GetComponent<LayoutElement>(); !element || !element->IgnoreLayout())
            items.push_back(child->GetRectTransform());
    }
    return items;
}

float LayoutGroup::ContentStart(int axis, float length) const
{
    // In a width of 200 with padding of 10 on both sides, content of 100 leaves 80 spare; a share
    // of 0.5 starts it at 50. Content that is too long makes the spare negative and sticks out by
    // the same share.
    const float spare = m_RectTransform->Size()[axis] - Padding(axis) - length;
    return m_Padding[axis] + spare * LeadingShare(m_Alignment)[axis];
}

void LayoutGroup::PlaceItem(RectTransform& item, int axis, float start, float length)
{
    Vector2 size = item.Size();
    size[axis] = length;
    // Anchored to the parent's top left corner, from which starts are counted.
    item.SetAnchor({0, 1});
    item.SetSizeDelta(size);

    Vector2 position = item.AnchoredPosition();
    // Y points up, so the way down is negative. With a start of 10, a length of 40 and a pivot of
    // 0.5, x is 30 and y is -30.
    position[axis] = axis == 0 ? start + length * item.Pivot().x : -start - length * (1 - item.Pivot().y);
    item.SetAnchoredPosition(position);
}

void LinearLayoutGroup::ArrangeChildren(int axis)
{
    if (axis == m_MainAxis) {
        // ContentStart takes the padding off itself, so it must not be in the length as well.
        float start = ContentStart(axis, PreferredSize(axis) - Padding(axis));
        for (RectTransform* item : Items()) {
            const float length = ItemLength(*item, axis);
            PlaceItem(*item, axis, start, length);
            start += length + m_Spacing;
        }
        return;
    }
    for (RectTransform* item : Items()) {
        // Across the main axis each item is aligned on its own, or takes all the room inside the
        // padding.
        const float length = m_Stretch ? m_RectTransform->Size()[axis] - Padding(axis) : ItemLength(*item, axis);
        PlaceItem(*item, axis, ContentStart(axis, length), length);
    }
}

float LinearLayoutGroup::PreferredSize(int axis)
{
    const std::vector<RectTransform*> items = Items();
    // Three items have two gaps. The check for none keeps the unsigned size from wrapping around.
    float total = axis == m_MainAxis && !items.empty() ? m_Spacing * static_cast<float>(items.size() - 1) : 0;
    for (RectTransform* item : items) {
        const float length = ItemLength(*item, axis);
        total = axis == m_MainAxis ? total + length : std::max(total, length);
    }
    return total + Padding(axis);
}

void LinearLayoutGroup::DescribeFields(FieldList& fields)
{
    LayoutGroup::DescribeFields(fields);
    fields("spacing", m_Spacing)("stretch", m_Stretch)("fitChildren", m_FitChildren);
}

float LinearLayoutGroup::ItemLength(RectTransform& item, int axis) const
{
    return m_FitChildren && axis == m_MainAxis ? Layout::PreferredSize(item, axis) : item.Size()[axis];
}

void GridLayoutGroup::ArrangeChildren(int axis)
{
    const std::vector<RectTransform*> items = Items();
    const int count = static_cast<int>(items.size());
    const int columns = Columns(count);
    const float start = ContentStart(axis, ContentLength(axis, count));
    for (int i = 0; i < count; ++i) {
        // With 3 columns, item 5 lands in column 2 of row 1, both counted from 0.
        const auto cell = static_cast<float>(axis == 0 ? i % columns : i / columns);
        PlaceItem(*items[i], axis, start + cell * (m_CellSize[axis] + m_Spacing[axis]), m_CellSize[axis]);
    }
}

float GridLayoutGroup::PreferredSize(int axis)
{
    return ContentLength(axis, static_cast<int>(Items().size())) + Padding(axis);
}

void GridLayoutGroup::DescribeFields(FieldList& fields)
{
    LayoutGroup::DescribeFields(fields);
    fields("cellSize", m_CellSize)("spacing", m_Spacing)("columns", m_Columns);
}

// Never more than there are items, so that a short row is aligned by its own width.
int GridLayoutGroup::Columns(int itemCount) const
{
    constexpr float Tolerance = 0.01f;
    // A row has one gap fewer than cells, so one spacing is added to the room: 320 wide with cells
    // of 100 and gaps of 10 gives 330 / 110, or 3 columns. The tolerance keeps rounding from
    // losing the last one.
    const float room = m_RectTransform->Size().x - Padding(0) + m_Spacing.x + Tolerance;
    const int columns = m_Columns > 0 ? m_Columns : FloorToInt(room / (m_CellSize.x + m_Spacing.x));
    // At least 1, because the callers divide by it.
    return std::max(1, std::min(columns, itemCount));
}

float GridLayoutGroup::ContentLength(int axis, int itemCount) const
{
    if (itemCount == 0)
        return 0;
    const int columns = Columns(itemCount);
    // Rows round up: 7 items in 3 columns need 3.
    const auto cells = static_cast<float>(axis == 0 ? columns : (itemCount + columns - 1) / columns);
    return cells * (m_CellSize[axis] + m_Spacing[axis]) - m_Spacing[axis];
}

} // namespace Engine
