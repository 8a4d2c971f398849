/*
 * Moves content by writing its anchored position, one axis at a time: 0 is horizontal, 1 vertical.
 * Drags, the wheel, scrollbars and coasting all go through MoveContent, and TravelOn gives the
 * range that keeps the view filled. LateUpdate measures the speed during a drag and otherwise
 * coasts or springs back, then brings the scrollbars up to date and reports the position.
 */
#include "engine/canvas/widgets/ScrollRect.h"

#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/widgets/Scrollbar.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

#include <cmath>

namespace Engine {

namespace {

constexpr float WheelStep = 70;       // canvas units a notch
constexpr float SpeedKept = 0.135f;   // after a second of coasting
constexpr float RestingSpeed = 8;     // canvas units a second
constexpr float SpringSeconds = 0.1f; // back from beyond an end
constexpr float SpeedResponse = 15;   // how fast the measured speed follows the pointer, per second
constexpr float RestingDistance = 0.1f;

// How far the content follows a pull beyond its end: less and less, and never a whole view.
float Stretch(float pull, float viewLength)
{
    constexpr float Give = 0.55f;
    // With a view of 100, a pull of 100 moves the content about 35 and one of 1000 about 85.
    return std::copysign(viewLength * (1 - 1 / (std::abs(pull) * Give / viewLength + 1)), pull);
}

} // namespace

RectTransform* ScrollRect::Content() const
{
    if (m_Content)
        return m_Content;
    return RectTransform::Of(m_Viewport ? m_Viewport->GetTransform()->Find("Content")
                                        : GetTransform()->Find("Viewport/Content"));
}

RectTransform* ScrollRect::Viewport() const
{
    // The content's parent counts as the viewport; m_Viewport only helps to find the content.
    return Content() ? Content()->ParentRect() : nullptr;
}

void ScrollRect::OnBeginDrag(PointerEvent& event)
{
    if (!Viewport())
        return;
    m_IsDragging = true;
    m_Velocity = {};
    m_DragStartPointer = Viewport()->ScreenToLocal(event.position, event.pressCamera);
    m_LastContentPosition = m_DragStartContent = Content()->AnchoredPosition();
}

void ScrollRect::OnDrag(PointerEvent& event)
{
    if (!m_IsDragging || !Viewport())
        return;
    // Measured from the start of the drag, not from the last event, so a pull beyond the end and
    // back returns the content to where it was under the pointer.
    const Vector2 wanted =
        m_DragStartContent + Viewport()->ScreenToLocal(event.position, event.pressCamera) - m_DragStartPointer;
    for (const int axis : {0, 1}) {
        if (Scrolls(axis)) {
            const float inside = TravelOn(axis).Clamp(wanted[axis]);
            MoveContent(axis, inside + Stretch(wanted[axis] - inside, std::max(1.f, Viewport()->Size()[axis])));
        }
    }
}

void ScrollRect::OnEndDrag(PointerEvent&)
{
    m_IsDragging = false;
}

void ScrollRect::OnScroll(PointerEvent& event)
{
    // During a drag the next OnDrag would overwrite the wheel's step.
    if (!Viewport() || m_IsDragging || !(m_Horizontal || m_Vertical))
        return;
    // An ordinary wheel turns a list that only runs sideways, too.
    const int axis = m_Vertical ? 1 : 0;
    const float notches = m_Vertical ? -event.scrollDelta.y : event.scrollDelta.y - event.scrollDelta.x;
    MoveContent(axis, TravelOn(axis).Clamp(Content()->AnchoredPosition()[axis] + notches * WheelStep));
    m_Velocity = {};
}

void ScrollRect::DescribeFields(FieldList& fields)
{
    fields("viewport", m_Viewport)("content", m_Content)("horizontal", m_Horizontal)("vertical", m_Vertical);
    fields("inertia", m_Inertia)("horizontalScrollbar", m_Scrollbars[0])("verticalScrollbar", m_Scrollbars[1]);
}

void ScrollRect::OnEnable()
{
    m_Content = Content();
    for (const int axis : {0, 1}) {
        if (m_Scrollbars[axis])
            m_ScrollbarConnections += m_Scrollbars[axis]->onValueChanged.Connect([this, axis](float value) {
                // UpdateScrollbar also raises this event. Passing it on would make SetNormalized
                // pull stretched content back and stop its coasting.
                if (!m_IsUpdatingScrollbar)
                    SetNormalized(axis, value);
            });
    }
}

void ScrollRect::OnDisable()
{
    m_ScrollbarConnections.Clear();
    m_IsDragging = false;
    m_Velocity = {};
}

void ScrollRect::LateUpdate()
{
    if (!Viewport())
        return;
    // Sizes must be current before the travel and the scrollbars are worked out from them.
    Layout::Flush();
    if (const float deltaTime = Time::UnscaledDeltaTime(); deltaTime > 0) {
        const Vector2 position = Content()->AnchoredPosition();
        // Smooths the speed over several frames: at 60 frames a second each one closes 15 / 60, a
        // quarter, of the gap. Without inertia it stays at the zero set by OnBeginDrag.
        if (m_IsDragging && m_Inertia)
            m_Velocity = Lerp(m_Velocity, (position - m_LastContentPosition) / deltaTime, SpeedResponse * deltaTime);
        m_LastContentPosition = position;
        for (const int axis : {0, 1})
            if (!m_IsDragging && Scrolls(axis))
                Coast(axis, deltaTime);
    }
    for (const int axis : {0, 1})
        UpdateScrollbar(axis);
    if (std::exchange(m_ReportedPosition, NormalizedPosition()) != m_ReportedPosition)
        onValueChanged(m_ReportedPosition);
}

ScrollRect::Travel ScrollRect::TravelOn(int axis) const
{
    const RectTransform& content = *Content();
    const Rect& view = Viewport()->GetRect();
    const float hidden = content.Size()[axis] - view.Size()[axis];
    // The position at which the lower or left edges of content and view meet. For a view from 0 to
    // 100 and content 300 tall with its pivot and anchor at the top, it is 0 + 300 - 100 = 200,
    // and the travel runs from 0 to 200.
    const float atLowEnd = view.Min()[axis] - content.GetRect().Min()[axis] - content.AnchorPoint()[axis];
    if (hidden > 0)
        return {atLowEnd - hidden, atLowEnd};
    // Content that fits rests by its pivot: at the lower or left edge for 0, at the upper or right
    // one for 1.
    const float resting = atLowEnd - hidden * content.Pivot()[axis];
    return {resting, resting};
}

float ScrollRect::Normalized(int axis) const
{
    const Travel travel = Viewport() ? TravelOn(axis) : Travel{};
    // Without travel, the division below would be by zero.
    if (travel.min == travel.max)
        return axis == 0 ? 0 : 1; // the start: left, top
    return (travel.max - Content()->AnchoredPosition()[axis]) / (travel.max - travel.min);
}

void ScrollRect::SetNormalized(int axis, float position)
{
    if (!Viewport())
        return;
    Layout::Flush();
    const Travel travel = TravelOn(axis);
    // Runs from max to min because normalized 1 is the lowest position: with a travel of 0 to 200,
    // 0.75 gives 50.
    MoveContent(axis, Lerp(travel.max, travel.min, position));
    m_Velocity[axis] = 0;
}

void ScrollRect::MoveContent(int axis, float position)
{
    Vector2 anchored = Content()->AnchoredPosition();
    anchored[axis] = position;
    Content()->SetAnchoredPosition(anchored);
}

void ScrollRect::Coast(int axis, float deltaTime)
{
    const float position = Content()->AnchoredPosition()[axis];
    const float inside = TravelOn(axis).Clamp(position);
    float& speed = m_Velocity[axis];
    if (position != inside) {
        // Takes over and updates the current speed, so the spring carries on from the motion at
        // release.
        const float next = SmoothDamp(position, inside, speed, SpringSeconds, deltaTime);
        // Snaps over the last bit, which the damping would otherwise stretch out.
        const bool hasArrived = std::abs(next - inside) < RestingDistance;
        MoveContent(axis, hasArrived ? inside : next);
        if (hasArrived)
            speed = 0;
    } else if (speed != 0) {
        // The power makes the slowdown independent of the frame rate: 1000 falls to 135 after a
        // second.
        speed *= std::pow(SpeedKept, deltaTime);
        if (std::abs(speed) < RestingSpeed)
            speed = 0;
        // May run past the end; the branch above then brings it back in later frames.
        MoveContent(axis, position + speed * deltaTime);
    }
}

void ScrollRect::UpdateScrollbar(int axis)
{
    Scrollbar* bar = m_Scrollbars[axis];
    if (!bar)
        return;
    const float shown = Clamp01(Viewport()->Size()[axis] / Content()->Size()[axis]);
    // The bar disappears while everything fits.
    bar->GetSceneObject()->SetActive(shown < 1);
    m_IsUpdatingScrollbar = true;
    bar->SetSize(shown);
    bar->SetValue(Normalized(axis));
    m_IsUpdatingScrollbar = false;
}

} // namespace Engine
