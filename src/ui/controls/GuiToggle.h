#pragma once

#include "engine/canvas/widgets/Toggle.h"
#include "ui/controls/GuiText.h"

#include <any>

namespace Gui {

// A toggle with an optional label (its child "Label").
class GuiToggle : public GuiControl {
public:
    using ValueHandler = std::function<void(GuiToggle*, bool isOn, const std::any& userData)>;

    // Raised by every change, also one made by `SetCheck`.
    Engine::Event<GuiToggle*, bool, const std::any&> onValueChanged;

    explicit GuiToggle(Engine::Transform* window);

    Engine::Toggle* GetToggle() const { return m_Toggle; }
    Engine::ToggleGroup* GetToggleGroup() const { return m_Toggle->Group(); }
    void SetGroupAllowSwitchOff(bool allow);

    // Replaces every earlier handler.
    void FireOnValueChanged(ValueHandler handler, std::any userData = {});
    void SetUserData(std::any userData) { m_UserData = std::move(userData); }

    bool Check() const { return m_Toggle->IsOn(); }
    void SetCheck(bool isOn) { m_Toggle->SetIsOn(isOn); }

    // Of the label; empty and white without one.
    std::string Text() const;
    void SetText(std::string text);
    Engine::Color GetColor() const;
    void SetColor(Engine::Color color);

protected:
    void OnDispose(bool disposing) override;
    void DropCallbacks() override;

private:
    Engine::Ref<Engine::Toggle> m_Toggle;
    std::any m_UserData;
    std::shared_ptr<GuiText> m_Label;
    Engine::Connection m_Listener;
};

} // namespace Gui
