/*
 * Adds a length-limited caption to whichever control class is given as Base, here a button and an
 * image. The child "Text" must exist, because Create throws without it; that is why the methods
 * use m_Caption with no null check.
 */
#pragma once

#include "engine/core/text/Strings.h"
#include "ui/controls/GuiButton.h"

namespace Gui {

// A control whose child "Text" is a caption that refuses texts beyond a length.
template <class Base>
class GuiCaptioned : public Base {
public:
    // Over GuiButton this wraps the child a second time. The new GuiText replaces the first in the
    // element's kept list, while the button's own pointer still holds the first.
    explicit GuiCaptioned(Engine::Transform* window) : Base(window), m_Caption(this->template Create<GuiText>("Text"))
    {}

    std::string Text() const { return m_Caption->Text(); }

    void SetText(std::string text)
    {
        // A text that is too long is refused whole, not cut: with a limit of 5, "abcdef" leaves
        // the old caption standing. An empty text passes under any limit.
        if (text.empty() || Engine::Utf8::Length(text) <= m_LimitLength)
            m_Caption->SetText(std::move(text));
    }

    Engine::Color TextColor() const { return m_Caption->GetColor(); }
    void SetTextColor(Engine::Color color) { m_Caption->SetColor(color); }
    // In characters.
    int TextLength() const { return Engine::Utf8::Length(m_Caption->Text()); }
    int LimitLength() const { return m_LimitLength; }
    void SetLimitLength(int length) { m_LimitLength = length; }

protected:
    void OnDispose(bool disposing) override
    {
        m_Caption->Dispose();
        Base::OnDispose(disposing);
    }

    std::shared_ptr<GuiText> m_Caption;

private:
    int m_LimitLength = Engine::MaxInt;
};

class GuiTextButton : public GuiCaptioned<GuiButton> {
public:
    using GuiCaptioned::GuiCaptioned;

    GuiText* GetText() const { return m_Caption.get(); }
};

class GuiImageText : public GuiCaptioned<GuiImage> {
public:
    using GuiCaptioned::GuiCaptioned;

    GuiText* GetGuiText() const { return m_Caption.get(); }
};

} // namespace Gui
