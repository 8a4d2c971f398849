/*
 * Turns clicks on the engine's button widget into calls of the handlers in m_OnClick. The widget
 * is not listened to until a handler is first added or RegisterListencer is called. From then on a
 * click runs OnClick, which starts the pulse and then calls the handlers with the user data.
 */
#include "ui/controls/GuiButton.h"

#include "world/effects/ScaleBehaviour.h"

namespace Gui {

GuiButton::GuiButton(Engine::Transform* window) : GuiImage(window), m_Button(GetComponent<Engine::Button>())
{
    if (Engine::Transform* caption = FindChild("Text")) {
        m_Text = Create<GuiText>(caption);
        if (m_Text->GetText())
            m_Text->SetRaycastTarget(false);
    }
}

std::string GuiButton::Text() const
{
    return m_Text ? m_Text->Text() : "";
}

void GuiButton::SetText(std::string text)
{
    if (m_Text)
        m_Text->SetText(std::move(text));
}

void GuiButton::FireOnClick(ClickHandler handler, std::any userData)
{
    m_OnClick.Clear();
    m_UserData = std::move(userData);
    // The connection is not kept, so this handler stays until m_OnClick is cleared.
    AddOnClick(std::move(handler)).Release();
}

void GuiButton::FireOnClick(std::function<void()> handler)
{
    FireOnClick([handler = std::move(handler)](GuiButton*, const std::any&) {
        if (handler)
            handler();
    });
}

Engine::Connection GuiButton::AddOnClick(ClickHandler handler)
{
    RegisterListencer();
    // An empty handler adds nothing, but the listener is registered by then, so the button still
    // pulses when clicked.
    return handler ? m_OnClick.Connect(std::move(handler)) : Engine::Connection();
}

void GuiButton::RegisterListencer()
{
    // One listener serves all handlers. A second one would run OnClick, and so every handler,
    // twice per click.
    if (!m_Listener.IsConnected())
        m_Listener = m_Button->onClick.Connect([this] {
            // This path does not pass through ControlBehaviour::LockControl, so it needs its own
            // hold on the control in case a handler lets go of the last other one.
            const auto keepAlive = weak_from_this().lock();
            OnClick();
        });
}

void GuiButton::UnregisterListener()
{
    if (m_Button)
        m_Button->onClick.Clear();
}

void GuiButton::OnClick()
{
    PlayPressEffect();
    // A copy, since a handler may give the button other data while it still reads this.
    const std::any userData = m_UserData;
    m_OnClick(this, userData);
}

void GuiButton::OnEnable(bool isEnabled)
{
    if (!isEnabled && m_ScaleBehaviour)
        m_ScaleBehaviour->Stop();
}

void GuiButton::OnDispose(bool /*disposing*/)
{
    if (m_Text)
        m_Text->Dispose();
    UnregisterListener();
}

void GuiButton::DropCallbacks()
{
    GuiImage::DropCallbacks();
    m_OnClick.Clear();
    m_UserData.reset();
}

void GuiButton::PlayPressEffect()
{
    constexpr float Speed = 2;
    constexpr float PressedScale = 0.8f;
    // A duration of zero or less turns the effect off.
    if (m_PressEffectDuration <= 0)
        return;
    if (!m_ScaleBehaviour)
        m_ScaleBehaviour = GetSceneObject().GetOrAddComponent<Framework::ScaleBehaviour>();
    m_ScaleBehaviour->Play(Speed, PressedScale, 1, 1, m_PressEffectDuration, false);
}

} // namespace Gui
