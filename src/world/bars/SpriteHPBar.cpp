/*
 * Passes a health bar's flash on to a ScaleBehaviour on the same object; without one, the bar
 * never flashes and requests are ignored.
 */
#include "world/bars/SpriteHPBar.h"

#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "world/effects/ScaleBehaviour.h"

namespace Client {

namespace {
constexpr float FlashSpeed = 2;
constexpr float FlashScale = 1.05f;
} // namespace

// Asks the pulse itself instead of keeping a flag, so the two cannot disagree.
bool SpriteHPBar::IsFlash() const
{
    const auto* pulse = GetComponent<Framework::ScaleBehaviour>();
    return pulse && pulse->IsPlaying();
}

void SpriteHPBar::SetIsFlash(bool isFlash)
{
    auto* pulse = GetComponent<Framework::ScaleBehaviour>();
    if (pulse && isFlash)
        pulse->Play(FlashSpeed, 1, FlashScale, 1, 1, true);
    else if (pulse)
        pulse->Stop();
}

void SpriteHPBar::DescribeFields(Engine::FieldList& fields)
{
    fields("m_HpSpriteRenderer", m_HpSpriteRenderer);
}

} // namespace Client
