#pragma once

#include "ui/controls/GuiText.h"
#include "ui/graphics/TextFonts.h"

namespace Gui {

class GuiTextExtend : public GuiText {
public:
    explicit GuiTextExtend(Engine::Transform* window) : GuiText(window), m_TextEx(GetComponent<TextExtend>()) {}

    TextExtend* GetTextEx() const { return m_TextEx; }

    const std::string& FontName() const { return m_TextEx->FontName(); }
    void SetFontName(std::string name) { m_TextEx->SetFontName(std::move(name)); }
    void LoadFont(const std::string& atlasName) { m_TextEx->LoadFont(atlasName); }

private:
    Engine::Ref<TextExtend> m_TextEx;
};

} // namespace Gui
