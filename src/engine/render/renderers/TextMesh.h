#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/assets/Font.h"

namespace Engine {

// Text in the world. Lines break only at "\n".
class TextMesh : public Renderer {
public:
    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }
    const std::shared_ptr<Font>& GetFont() const { return m_Font ? m_Font : Font::Default(); }
    void SetFont(std::shared_ptr<Font> font) { m_Font = std::move(font); }
    // In canvas units, like a sprite; 0 is the font's own size.
    int FontSize() const { return m_FontSize; }
    void SetFontSize(int size) { m_FontSize = size; }
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    // The point of the text that stands on the object, from (0, 0) at its lower left to (1, 1). It aligns the lines
    // too.
    void SetPivot(Vector2 pivot) { m_Pivot = pivot; }

    Bounds GetBounds() const override;

    // "text", "font", "fontSize", "color", "pivot".
    void DescribeFields(FieldList& fields) override;

private:
    void Submit(DrawList& list) override;
    float WorldSize() const;
    // Returns the rectangle around the lines.
    Rect LayOut(std::vector<PlacedGlyph>& glyphs) const;

    std::string m_Text;
    std::shared_ptr<Font> m_Font;
    int m_FontSize = 0;
    Color m_Color;
    Vector2 m_Pivot{0.5f};
};

} // namespace Engine
