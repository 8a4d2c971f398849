#pragma once

#include "engine/canvas/Alignment.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/TextLayout.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {

// A UTF-8 text that wraps and then shrinks to fit its rectangle. Rich text knows <color=#rrggbb> and <color=red>.
// It is no ray target unless made one.
class Text : public Graphic {
public:
    Text();

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text) { Change(m_Text, std::move(text)); }

    // "builtin/Font1" until another is set; nothing is drawn with a null font.
    const std::shared_ptr<Font>& GetFont();
    void SetFont(std::shared_ptr<Font> font) { Change(m_Font, {std::move(font)}); }
    // In canvas units; 0 is the font's own size.
    int FontSize() const { return m_FontSize; }
    void SetFontSize(int size) { Change(m_FontSize, size); }
    void SetFontStyle(FontStyle style) { Change(m_Style, style); }
    TextAnchor Alignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor alignment) { Change(m_Alignment, alignment); }
    void SetLineSpacing(float factor) { Change(m_LineSpacing, factor); }
    bool SupportRichText() const { return m_RichText; }
    void SetSupportRichText(bool isRich) { Change(m_RichText, isRich); }
    void SetWrap(bool wrap) { Change(m_Wrap, wrap); }
    void SetShrink(bool shrink) { Change(m_Shrink, shrink); }
    void SetOutline(float width, Color color);

    // The size that it is drawn at, after shrinking.
    float FittedFontSize();
    int LineCount();
    // True when it runs out of its rectangle even so.
    bool Overflows();
    // The local x at which a character of the first line starts; past the last one, where the line ends.
    float CharacterX(std::size_t index);

    const Texture* MainTexture() const override { return &Font::GlyphTexture(); }
    void Submit(DrawList& list, Color32 tint, float canvasScale) override;
    float PreferredWidth() override;
    float PreferredHeight() override;
    void DescribeFields(FieldList& fields) override;
    void OnRectChanged() override;

protected:
    void OnPopulateMesh(CanvasMesh& mesh) override;

private:
    template <class T>
    void Change(T& field, T value)
    {
        if (field != value) {
            field = std::move(value);
            m_IsMeasured = m_IsFitted = false;
            SetAllDirty();
        }
    }

    // False when there is nothing to show.
    bool Measure();
    bool Fit();
    bool WrapAndTest(int size);
    void WrapAt(int size);
    int FullSize();
    float LinePitch(float size);
    float LineStart(const TextLayout::Line& line) const;

    std::string m_Text;
    std::optional<std::shared_ptr<Font>> m_Font;
    int m_FontSize = 0;
    int m_MinFontSize = 10;
    FontStyle m_Style = FontStyle::Normal;
    TextAnchor m_Alignment = TextAnchor::MiddleCenter;
    float m_LineSpacing = 1;
    std::optional<float> m_OutlineWidth;
    std::optional<Color> m_OutlineColor;
    bool m_RichText = true;
    bool m_Wrap = true;
    bool m_Shrink = true;

    TextLayout m_Layout;
    float m_FittedSize = 0;
    bool m_Overflows = false;
    bool m_IsMeasured = false;
    bool m_IsFitted = false;
    // What the mesh was built for.
    float m_PixelsPerUnit = 1;
    int m_GlyphTextureVersion = -1;
};

} // namespace Engine
