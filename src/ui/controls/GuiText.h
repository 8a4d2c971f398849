#pragma once

#include "engine/canvas/graphics/Text.h"
#include "ui/controls/GuiControl.h"

namespace Gui {

class GuiText : public GuiControl {
public:
    explicit GuiText(Engine::Transform* window) : GuiControl(window), m_Text(GetComponent<Engine::Text>()) {}

    // The component; the string is `Text`.
    Engine::Text* GetText() const { return m_Text; }

    const std::string& Text() const { return m_Text->GetText(); }
    void SetText(std::string text) { m_Text->SetText(std::move(text)); }
    int FontSize() const { return m_Text->FontSize(); }
    void SetFontSize(int size) { m_Text->SetFontSize(size); }
    Engine::Color GetColor() const { return m_Text->GetColor(); }
    void SetColor(Engine::Color color) { m_Text->SetColor(color); }
    bool SupportRichText() const { return m_Text->SupportRichText(); }
    void SetSupportRichText(bool isRich) { m_Text->SetSupportRichText(isRich); }

    void SetRaycastTarget(bool isTarget) override { m_Text->SetRaycastTarget(isTarget); }
    bool GetRaycastTarget() const override { return m_Text->RaycastTarget(); }

private:
    Engine::Ref<Engine::Text> m_Text;
};

} // namespace Gui
