#include "ui/controls/GuiToggle.h"

namespace Gui {

GuiToggle::GuiToggle(Engine::Transform* window) : GuiControl(window), m_Toggle(GetComponent<Engine::Toggle>())
{
    if (Engine::Transform* label = FindChild("Label"))
        m_Label = Create<GuiText>(label);
    m_Listener = m_Toggle->onValueChanged.Connect([this](bool isOn) {
        const auto keepAlive = weak_from_this().lock();
        onValueChanged(this, isOn, std::any(m_UserData));
    });
}

void GuiToggle::SetGroupAllowSwitchOff(bool allow)
{
    if (Engine::ToggleGroup* group = GetToggleGroup())
        group->SetAllowSwitchOff(allow);
}

void GuiToggle::FireOnValueChanged(ValueHandler handler, std::any userData)
{
    onValueChanged.Clear();
    if (handler)
        onValueChanged.Connect(std::move(handler)).Release();
    m_UserData = std::move(userData);
}

std::string GuiToggle::Text() const
{
    return m_Label ? m_Label->Text() : "";
}

void GuiToggle::SetText(std::string text)
{
    if (m_Label)
        m_Label->SetText(std::move(text));
}

Engine::Color GuiToggle::GetColor() const
{
    return m_Label ? m_Label->GetColor() : Engine::Color::White;
}

void GuiToggle::SetColor(Engine::Color color)
{
    if (m_Label)
        m_Label->SetColor(color);
}

void GuiToggle::OnDispose(bool /*disposing*/)
{
    if (m_Label)
        m_Label->Dispose();
    m_Listener.Disconnect();
}

void GuiToggle::DropCallbacks()
{
    GuiControl::DropCallbacks();
    onValueChanged.Clear();
    m_UserData.reset();
}

} // namespace Gui
