/*
 * Fades a colour grade in from no change after each enabling, by unscaled time, and passes the
 * blended values to a shader through Blit.
 */
#include "engine/render/post/ColorGrading.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace Engine {

void ColorGrading::OnEnable()
{
    m_EnabledAt = Time::UnscaledNow();
}

void ColorGrading::Apply(const Texture& source, Texture& destination)
{
    if (!m_Material)
        m_Material.emplace(Shader::Find("Post/ColorGrading"));
    // After 0.25 of 0.5 seconds the strength is 0.5, so a saturation of 0.15 is applied as 0.575.
    const float strength = Clamp01(static_cast<float>(Time::UnscaledNow() - m_EnabledAt) / m_FadeSeconds);
    const Color tint = Lerp(Color::White, m_Tint, strength);
    m_Material->SetFloat("Saturation", Lerp(1.f, m_Saturation, strength));
    m_Material->SetFloat("Vignette", m_Vignette * strength);
    m_Material->SetVector("Filter", {tint.r, tint.g, tint.b, 1});
    Blit(source, destination, &*m_Material);
}

void ColorGrading::DescribeFields(FieldList& fields)
{
    fields("saturation", m_Saturation)("tint", m_Tint)("vignette", m_Vignette)("fadeSeconds", m_FadeSeconds);
}

} // namespace Engine
