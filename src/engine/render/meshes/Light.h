#pragma once

#include "engine/core/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

// Shines on every mesh along its object's z axis, from far away. Field: "color".
class Light final : public Behaviour {
public:
    // The running ones.
    static const std::vector<Ref<Light>>& All();

    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }

    void OnEnable() override;
    void OnDisable() override;
    void DescribeFields(FieldList& fields) override;

private:
    Color m_Color;
};

} // namespace Engine
