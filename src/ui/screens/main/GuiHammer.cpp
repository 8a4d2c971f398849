/*
 * Pops up the damage, hit count and money of a hammer burst: ShowText fills the texts and sets the
 * time left, which OnUpdate counts down until it hides the popup.
 */
#include "ui/screens/main/GuiHammer.h"

#include "engine/core/Time.h"
#include "framework/tables/rules/HammerReference.h"
#include "framework/texts/GameText.h"
#include "player/progress/ClientHammer.h"
#include "ui/screens/parts/Labels.h"

namespace Client {

namespace {
constexpr Vector3 DamageScale{1.2f, 1.2f, 1};
constexpr float DamagePopSeconds = 0.15f;
} // namespace

GuiHammer::GuiHammer(Engine::Transform* window) : GuiImage(window)
{
    SetLabel(*this, "Text", GameTextID::Hammer);
}

void GuiHammer::ShowText(const ClientHammer* hammer, float stopTime)
{
    if (!hammer)
        return;
    // Otherwise an earlier strike's tween would go on changing the scale set below.
    EndTweener();
    m_Damage->SetLScale(Vector3(0));
    m_Tweener = Engine::Tween::Scale(*m_Damage->Window(), DamageScale, DamagePopSeconds);

    // Widened before multiplying, as 50,000 hits of 50,000 points would overflow a signed 32-bit
    // integer.
    m_Damage->SetText(std::to_string(std::int64_t{hammer->HitCount()} * hammer->HammerRef()->DamagePoint));
    m_HitCount->SetText(GameText::GetText(GameTextID::Doublehit) + Engine::Format(" {0}", hammer->HitCount()));
    m_Money->SetText(GameText::GetText(GameTextID::Gold) + Engine::Format("+{0}", hammer->Money()));
    // A new strike restarts the countdown, whatever was left of it.
    m_StopTime = stopTime;
    SetVisible(true);
}

void GuiHammer::OnUpdate(Gui::ControlBehaviour*)
{
    m_StopTime -= Engine::Time::DeltaTime();
    if (m_StopTime <= 0)
        SetVisible(false);
}

} // namespace Client
