/*
 * Lays text out around a pivot and draws it as glyph quads. Bounds and drawing both go through
 * LayOut, so they agree, and nothing is cached between calls.
 */
#include "engine/render/renderers/TextMesh.h"

#include "engine/core/text/Strings.h"
#include "engine/render/DrawList.h"
#include "engine/render/assets/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace Engine {

float TextMesh::WorldSize() const
{
    return static_cast<float>(m_FontSize > 0 ? m_FontSize : GetFont()->Size()) / Sprite::UnitsPerWorldUnit;
}

Rect TextMesh::LayOut(std::vector<PlacedGlyph>& glyphs) const
{
    const Font& font = *GetFont();
    const float size = WorldSize();
    const std::vector<std::string> lines = Split(m_Text, '\n');
    const float height = font.LineHeight(size) * static_cast<float>(lines.size());
    // Upwards is positive, so the first baseline lies one ascent below the top. Two lines of
    // height 1 with pivot 0.5 and ascent 0.8 have baselines at 0.2 and -0.8.
    float baseline = height * (1 - m_Pivot.y) - font.Ascent(size);
    float widest = 0;
    for (const std::string& line : lines) {
        const std::size_t first = glyphs.size();
        float x = 0;
        for (char32_t previous = 0; const char32_t character : Utf8::Decode(line)) {
            x += font.Kerning(std::exchange(previous, character), character, size);
            glyphs.push_back({character, {x, baseline}, Color32::From(m_Color)});
            x += font.Advance(character, size);
        }
        for (PlacedGlyph& glyph : std::span(glyphs).subspan(first))
            glyph.pen.x -= x * m_Pivot.x;
        widest = std::max(widest, x);
        baseline -= font.LineHeight(size);
    }
    return {-widest * m_Pivot.x, -height * m_Pivot.y, widest, height};
}

Bounds TextMesh::GetBounds() const
{
    std::vector<PlacedGlyph> glyphs;
    const Rect area = LayOut(glyphs);
    return GetTransform()->LocalToWorld().Box({{area.Center(), 0}, {area.Size(), 0}});
}

void TextMesh::Submit(DrawList& list)
{
    std::vector<PlacedGlyph> glyphs;
    LayOut(glyphs);
    std::vector<Vertex> outlines, fills;
    GetFont()->BuildQuads(glyphs, GetFont()->Look(WorldSize(), list.PixelsPerUnit()), outlines, fills);
    list.SnapToPixels();
    // All outlines go before the fills, so that no outline covers a neighbouring letter.
    list.AddQuads(&Font::GlyphTexture(), outlines);
    list.AddQuads(&Font::GlyphTexture(), fills);
}

void TextMesh::DescribeFields(FieldList& fields)
{
    Renderer::DescribeFields(fields);
    fields("text", m_Text)("font", m_Font)("fontSize", m_FontSize)("color", m_Color)("pivot", m_Pivot);
}

} // namespace Engine
