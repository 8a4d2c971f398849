#pragma once

#include "engine/scene/Component.h"

namespace Gui {

// Gives an element, or the renderers under it, a sorting order.
class UIDepth : public Engine::Behaviour {
public:
    void DescribeFields(Engine::FieldList& fields) override;
    void Start() override;

private:
    int m_Order = 0;
    bool m_IsUI = true;
};

} // namespace Gui
