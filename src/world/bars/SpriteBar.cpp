/*
 * Shrinks or grows a sliced fill by a progress held to 0 to 1, and counts down the time until the
 * bar's object is switched off. Widths derive from the full size that Measure reads from the
 * sprite, in Awake or in Start.
 */
#include "world/bars/SpriteBar.h"

#include "engine/core/Time.h"
#include "engine/render/renderers/SpriteRenderer.h"

namespace Client {

void SpriteBar::SetProgress(float progress)
{
    m_Progress = Engine::Clamp01(progress);
    SetHPWidth(m_Progress * m_HPWidth);
}

void SpriteBar::SetHPWidth(float width)
{
    if (!m_HpSpriteRenderer)
        return;
    Engine::Transform& fill = *m_HpSpriteRenderer->GetTransform();
    // Half the lost width shifts the centre, so the left end stays put: 40 of 100 puts the centre
    // at -30.
    fill.SetLocalPosition({-(m_HPWidth - width) / 2, fill.LocalPosition().y, fill.LocalPosition().z});
    m_HpSpriteRenderer->SetSize({width, m_HPHeight});
}

void SpriteBar::Start()
{
    if (m_HpSpriteRenderer)
        return;
    m_HpSpriteRenderer = GetComponent<Engine::SpriteRenderer>();
    Measure();
}

void SpriteBar::Update()
{
    if (!m_IsAlwaysShow && (m_ShowDuration -= Engine::Time::DeltaTime()) < 0)
        GetSceneObject()->SetActive(false);
}

void SpriteBar::ShowFor(float seconds)
{
    m_ShowDuration = seconds;
    m_IsAlwaysShow = seconds < 0;
    GetSceneObject()->SetActive(seconds != 0);
}

void SpriteBar::Measure()
{
    if (!m_HpSpriteRenderer)
        return;
    m_HPWidth = m_HpSpriteRenderer->Size().x;
    m_HPHeight = m_HpSpriteRenderer->Size().y;
}

} // namespace Client
