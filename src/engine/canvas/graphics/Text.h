#pragma once

#include "engine/canvas/Alignment.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/Font.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {

// A UTF-8 text that wraps and then shrinks to fit its rectangle. Rich text knows <color=#rrggbb> and
// <color=red>. It is no ray target unless made one.
class Text : public Graphic {
public:
    Text();

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);

    // "builtin/Font1" until another is set; nothing is drawn with a null font.
    const std::shared_ptr<Font>& GetFont();
    void SetFont(std::shared_ptr<Font> font);
    // In canvas units; 0 is the font's own size.
    int FontSize() const { return m_FontSize; }
    void SetFontSize(int size);
    void SetFontStyle(FontStyle style);
    TextAnchor Alignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor alignment);
    void SetLineSpacing(float factor);
    bool SupportRichText() const { return m_RichText; }
    void SetSupportRichText(bool isRich);
    void SetWrap(bool wrap);
    void SetShrink(bool shrink);
    void SetOutline(float width, Color color);

    // The size that it is drawn at, after shrinking.
    float FittedFontSize();
    int LineCount();
    // True when it runs out of its rectangle even so.
    bool Overflows();

    float PreferredWidth() override;
    float PreferredHeight() override;
    void DescribeFields(FieldList& fields) override;

protected:
    void OnPopulateMesh(CanvasMesh& mesh) override;

private:
    std::string m_Text;
    int m_FontSize = 0;
    TextAnchor m_Alignment = TextAnchor::MiddleCenter;
    bool m_RichText = true;
};

} // namespace Engine
