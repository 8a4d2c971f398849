#pragma once

#include "engine/canvas/widgets/Button.h"
#include "ui/controls/GuiImage.h"
#include "ui/controls/GuiText.h"

#include <any>

namespace Framework {
class ScaleBehaviour;
}

namespace Gui {

// A button with an optional caption (its child "Text") that pulses when clicked.
class GuiButton : public GuiImage {
public:
    using ClickHandler = std::function<void(GuiButton*, const std::any& userData)>;

    explicit GuiButton(Engine::Transform* window);

    Engine::Button* GetButton() const { return m_Button; }

    // Empty, and not to be set, without a caption.
    std::string Text() const;
    void SetText(std::string text);
    const std::any& UserData() const { return m_UserData; }
    void SetUserData(std::any userData) { m_UserData = std::move(userData); }
    float PressEffectDuration() const { return m_PressEffectDuration; }
    void SetPressEffectDuration(float seconds) { m_PressEffectDuration = seconds; }

    // Replaces every earlier handler.
    void FireOnClick(ClickHandler handler, std::any userData = {});
    void FireOnClick(std::function<void()> handler);
    // Adds a handler to those that there are.
    Engine::Connection AddOnClick(ClickHandler handler);
    void KillOnClick() { m_OnClick.Clear(); }

    void RegisterListencer();
    void UnregisterListener();

protected:
    virtual void OnClick();
    void OnEnable(bool isEnabled) override;
    void OnDispose(bool disposing) override;
    void DropCallbacks() override;

    const std::shared_ptr<GuiText>& Caption() const { return m_Text; }

private:
    void PlayPressEffect();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Event<GuiButton*, const std::any&> m_OnClick;
    std::any m_UserData;
    std::shared_ptr<GuiText> m_Text;
    Engine::Connection m_Listener;
    float m_PressEffectDuration = 0.12f;
    Engine::Ref<Framework::ScaleBehaviour> m_ScaleBehaviour;
};

} // namespace Gui
