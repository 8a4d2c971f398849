/*
 * Converts a pointer's place along a track into a value from 0 to 1, and places the handle through
 * its anchors. OnDrag is the inverse of PlaceHandle: the handle's start lies at value * (1 -
 * size).
 */
#include "engine/canvas/widgets/Scrollbar.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace Engine {

void Scrollbar::SetValue(float value)
{
    if (std::exchange(m_Value, Clamp01(value)) != m_Value) {
        PlaceHandle();
        onValueChanged(m_Value);
    }
}

void Scrollbar::SetSize(float size)
{
    if (std::exchange(m_Size, Clamp01(size)) != m_Size)
        PlaceHandle();
}

void Scrollbar::OnPointerDown(PointerEvent& event)
{
    Selectable::OnPointerDown(event);
    // With value 0.5 and size 0.2 the handle starts at 0.4, so a press at 0.45 gives a grip of
    // 0.05.
    m_Grip = TrackShareAt(event) - m_Value * (1 - m_Size);
    // A press beside the handle takes it by its middle.
    if (m_Grip < 0 || m_Grip > m_Size) {
        m_Grip = m_Size / 2;
        OnDrag(event);
    }
}

void Scrollbar::OnDrag(PointerEvent& event)
{
    // A handle that fills the track has no room to move, and the division would be by zero.
    if (Interactable() && m_Size < 1)
        SetValue((TrackShareAt(event) - m_Grip) / (1 - m_Size));
}

void Scrollbar::DescribeFields(FieldList& fields)
{
    Selectable::DescribeFields(fields);
    fields("handle", m_Handle)("vertical", m_Vertical)("value", m_Value)("size", m_Size);
}

void Scrollbar::OnEnable()
{
    Selectable::OnEnable();
    if (!m_Handle)
        m_Handle = RectTransform::Of(GetTransform()->Find("Handle"));
    PlaceHandle();
}

float Scrollbar::TrackShareAt(const PointerEvent& event) const
{
    // The handle's parent is the track; without one, the scrollbar's own rectangle serves.
    const RectTransform& track = m_Handle && m_Handle->ParentRect() ? *m_Handle->ParentRect() : *m_RectTransform;
    const Vector2 point = track.ScreenToLocal(event.position, event.pressCamera) - track.GetRect().Min();
    return point[Axis()] / track.Size()[Axis()];
}

void Scrollbar::PlaceHandle()
{
    if (!m_Handle)
        return;
    Vector2 min(0);
    Vector2 max(1);
    min[Axis()] = m_Value * (1 - m_Size);
    max[Axis()] = min[Axis()] + m_Size;
    m_Handle->SetAnchors(min, max);
    m_Handle->SetOffsets({}, {});
}

} // namespace Engine
