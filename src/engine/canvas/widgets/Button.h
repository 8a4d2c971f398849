#pragma once

#include "engine/canvas/widgets/Selectable.h"
#include "engine/core/Event.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    // Off for a backdrop, which must not take a click on the panel that stands on it for its own.
    void SetTakesClicksOnChildren(bool takes) { m_TakesClicksOnChildren = takes; }
    bool TakesClicksOnChildren() const override { return m_TakesClicksOnChildren; }

    void OnPointerClick(PointerEvent& event) override;
    void DescribeFields(FieldList& fields) override;

private:
    bool m_TakesClicksOnChildren = true;
};

} // namespace Engine
