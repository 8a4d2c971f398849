/*
 * Keeps a bar over a battle object: the place comes from the object's world position, projected
 * onto the canvas, and the fill from the last hit points reported.
 */
#include "ui/screens/parts/GuiHPBar.h"

#include "ui/GuiCanvas.h"
#include "world/GameBehaviour.h"
#include "world/effects/ScaleBehaviour.h"

#include <algorithm>

namespace Client {

GuiHPBar::GuiHPBar(Engine::Transform* window) : GuiControl(window)
{
    // A template may have no thumb; m_Slider then stays null and ShowHp does nothing.
    if (Engine::Transform* thumb = FindChild("thumb"))
        m_Slider = Create<Gui::GuiImage>(thumb);
}

void GuiHPBar::SetFollow(GameBehaviour* follow, Vector2 offset)
{
    m_Follow = follow;
    m_Offset = offset;
    AdjustPos();
}

void GuiHPBar::ShowHp(float hp, float max)
{
    // Negative hit points count as 0, and a maximum of 0 or less as 1 to avoid dividing by zero:
    // 30 of 120 fills 0.25, -5 of 120 fills 0.
    if (m_Slider)
        m_Slider->SetFillAmount(std::max(hp, 0.f) / (max > 0 ? max : 1));
}

bool GuiHPBar::IsFlash() const
{
    const auto* pulse = GetComponent<Framework::ScaleBehaviour>();
    return pulse && pulse->IsPlaying();
}

void GuiHPBar::SetIsFlash(bool isFlashing)
{
    if (auto* pulse = GetComponent<Framework::ScaleBehaviour>())
        pulse->Play(isFlashing ? 1 : 0, true);
}

void GuiHPBar::AdjustPos()
{
    // Without a target the bar stays where it was last put.
    if (!m_Follow)
        return;
    const Vector3 anchor = m_Follow->GetTransform()->Position() + Vector3(m_Offset, 0);
    SetPos({Vector2(Gui::GuiCanvas::WorldToScreenPoint(anchor)), 0});
}

} // namespace Client
