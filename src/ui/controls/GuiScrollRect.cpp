#include "ui/controls/GuiScrollRect.h"

namespace Gui {

GuiScrollRect::GuiScrollRect(Engine::Transform* window)
    : GuiControl(window),
      m_ScrollRect(GetComponent<Engine::ScrollRect>()),
      m_Listener(m_ScrollRect->onValueChanged.Connect([this](Vector2 position) { OnValueChanged(position); }))
{}

void GuiScrollRect::UpdateArrow()
{
    const Vector2 position = glm::clamp(GetNormalizedPosition(), 0.f, 1.f);
    const auto showUnless = [this](Arrow arrow, float value, float end) {
        if (m_Arrows[arrow])
            m_Arrows[arrow]->SetVisible(!Engine::Approximately(value, end));
    };
    showUnless(Left, position.x, 0);
    showUnless(Right, position.x, 1);
    showUnless(Up, position.y, 0);
    showUnless(Down, position.y, 1);
}

void GuiScrollRect::FireOnValueChanged(ValueHandler handler, std::any userData)
{
    m_EventOnValueChanged = std::move(handler);
    m_UserData = std::move(userData);
}

void GuiScrollRect::OnDispose(bool /*disposing*/)
{
    m_Listener.Disconnect();
}

void GuiScrollRect::DropCallbacks()
{
    GuiControl::DropCallbacks();
    FireOnValueChanged(nullptr);
}

float GuiScrollRect::Paging::MoveTo(float index)
{
    const float range = std::max(0.f, itemCount - pageSize);
    position = std::clamp(index, 0.f, range);
    return range > 0 ? position / range : 0;
}

void GuiScrollRect::SetArrow(Arrow arrow, std::shared_ptr<GuiButton> button)
{
    if (const auto former = std::exchange(m_Arrows[arrow], std::move(button)))
        former->KillOnClick();
    if (m_Arrows[arrow])
        m_Arrows[arrow]->FireOnClick(std::function<void()>(Guard([this, arrow] { OnClickArrow(arrow); })));
}

void GuiScrollRect::OnClickArrow(Arrow arrow)
{
    const float step = arrow == Left || arrow == Up ? -1 : 1;
    if (arrow == Left || arrow == Right)
        SetHoriPosition(m_Hori.position + step);
    else
        SetVertPosition(m_Vert.position + step);
}

void GuiScrollRect::OnValueChanged(Vector2 position)
{
    const auto keepAlive = weak_from_this().lock();
    UpdateArrow();
    if (const ValueHandler handler = m_EventOnValueChanged)
        handler(this, position, std::any(m_UserData));
}

} // namespace Gui
