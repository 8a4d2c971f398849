#pragma once

#include "engine/canvas/widgets/Selectable.h"
#include "engine/core/Event.h"

namespace Engine {

// A handle that slides along its parent. The value grows to the right, or upward.
class Scrollbar : public Selectable, public IDragHandler {
public:
    Event<float> onValueChanged;

    float Value() const { return m_Value; }
    void SetValue(float value);
    // The handle's share of the track.
    float Size() const { return m_Size; }
    void SetSize(float size);

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void DescribeFields(FieldList& fields) override;
    void OnEnable() override;

private:
    int Axis() const { return m_Vertical ? 1 : 0; }
    float TrackShareAt(const PointerEvent& event) const;
    void PlaceHandle();

    Ref<RectTransform> m_Handle;
    float m_Value = 0;
    float m_Size = 0.2f;
    float m_Grip = 0; // from the handle's start to the pointer, as a share of the track
    bool m_Vertical = true;
};

} // namespace Engine
