#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/events/PointerEvent.h"
#include "engine/core/Event.h"

#include <array>

namespace Engine {

class Scrollbar;

// Moves its content behind a viewport by drag, inertia and the wheel, and springs back from beyond the ends.
class ScrollRect : public CanvasBehaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    // With the normalized position, late in a frame in which it has changed.
    Event<Vector2> onValueChanged;

    RectTransform* Content() const;
    RectTransform* Viewport() const;
    bool Horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool scrolls) { m_Horizontal = scrolls; }
    bool Vertical() const { return m_Vertical; }
    void SetVertical(bool scrolls) { m_Vertical = scrolls; }

    // (0, 0) shows the content's lower left corner, (1, 1) its upper right. Setting it lays out new rows first.
    Vector2 NormalizedPosition() const { return {Normalized(0), Normalized(1)}; }
    float HorizontalNormalizedPosition() const { return Normalized(0); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalized(0, position); }
    float VerticalNormalizedPosition() const { return Normalized(1); }
    void SetVerticalNormalizedPosition(float position) { SetNormalized(1, position); }

    // Canvas units a second.
    Vector2 Velocity() const { return m_Velocity; }
    void StopMovement() { m_Velocity = {}; }

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;
    void DescribeFields(FieldList& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // The anchored positions of the content at normalized positions 1 and 0; equal when it all fits.
    struct Travel {
        float min = 0;
        float max = 0;

        float Clamp(float position) const { return std::clamp(position, min, max); }
    };

    bool Scrolls(int axis) const { return axis == 0 ? m_Horizontal : m_Vertical; }
    Travel TravelOn(int axis) const;
    float Normalized(int axis) const;
    void SetNormalized(int axis, float position);
    void MoveContent(int axis, float position);
    void Coast(int axis, float deltaTime);
    void UpdateScrollbar(int axis);

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    std::array<Ref<Scrollbar>, 2> m_Scrollbars;
    Connections m_ScrollbarConnections;
    Vector2 m_Velocity{0};
    Vector2 m_DragStartPointer{0};
    Vector2 m_DragStartContent{0};
    Vector2 m_LastContentPosition{0};
    Vector2 m_ReportedPosition{-1};
    bool m_Horizontal = false;
    bool m_Vertical = true;
    bool m_Inertia = true;
    bool m_IsDragging = false;
    bool m_IsUpdatingScrollbar = false;
};

} // namespace Engine
