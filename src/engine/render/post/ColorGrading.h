#pragma once

#include "engine/render/post/PostEffect.h"

namespace Engine {

// Drains and tints a camera's colours, easing in whenever it is enabled.
class ColorGrading : public PostEffect {
public:
    void OnEnable() override;
    void Apply(const Texture& source, Texture& destination) override;

    // "saturation", "tint", "vignette", "fadeSeconds".
    void DescribeFields(FieldList& fields) override;

private:
    float m_Saturation = 0.15f;
    Color m_Tint{0.95f, 0.85f, 0.88f, 1};
    float m_Vignette = 0.45f; // how much darker the corners are
    float m_FadeSeconds = 0.5f;
    double m_EnabledAt = 0;
    std::optional<Material> m_Material;
};

} // namespace Engine
