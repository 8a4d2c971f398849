#pragma once

#include "engine/core/text/Json.h"
#include "engine/render/Vertex.h"
#include "engine/render/assets/Texture.h"

#include <span>
#include <vector>

namespace Engine {

class Typeface;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

constexpr std::array<std::string_view, 4> EnumNames(FontStyle)
{
    return {"Normal", "Bold", "Italic", "BoldAndItalic"};
}

struct PlacedGlyph {
    char32_t character;
    Vector2 pen; // on the baseline, at the glyph's left
    Color32 color;
};

struct GlyphLook {
    float size = 0; // of the em square, in the units of the pen positions
    FontStyle style = FontStyle::Normal;
    // Screen pixels. Leave a passing scale animation out of it: every value makes glyphs of its own.
    float pixelsPerUnit = 1;
    float outlineWidth = 0;
    Color outlineColor = Color::Black;
};

// A named style of text: a typeface with a size and colours. A character that the typeface lacks comes from the
// Chinese one. Measures are in the units of `size`, scale with it exactly, and need no graphics device.
class Font : public Asset {
public:
    static constexpr std::string_view Extension = ".font";
    static std::shared_ptr<Font> Load(AssetSource source);
    static std::shared_ptr<Font> FromJson(const Json& description);
    // The plain regular face, for a text that names no font.
    static const std::shared_ptr<Font>& Default();

    // Its own size, in canvas units.
    int Size() const { return m_Size; }
    // With the font's own outline, in proportion to `size`.
    GlyphLook Look(float size, float pixelsPerUnit, FontStyle style = FontStyle::Normal) const;

    // From the top of a line down to its baseline; capitals and Chinese characters then stand in its middle.
    float Ascent(float size) const;
    float LineHeight(float size) const;
    float Advance(char32_t character, float size, FontStyle style = FontStyle::Normal) const;
    float Kerning(char32_t left, char32_t right, float size) const;
    bool HasCharacter(char32_t character) const;

    // Appends one quad for each glyph, blank ones too, to `fills` and, with an outline, to `outlines`. Draw the
    // outlines first, with `GlyphTexture`, after `DrawList::SnapToPixels`. The font's colours multiply the glyphs'.
    void BuildQuads(std::span<const PlacedGlyph> glyphs, const GlyphLook& look, std::vector<Vertex>& outlines,
                    std::vector<Vertex>& fills) const;

    // One texture holds the glyphs of all fonts. When it is full it starts afresh and its version changes, so
    // whoever keeps quads compares the version in `Drawable::Draw` and builds them again.
    static const Texture& GlyphTexture();
    static int GlyphTextureVersion();

private:
    Typeface& FaceFor(char32_t character) const;
    bool NeedsThickening(const Typeface& face, FontStyle style) const;
    void AppendGlyph(const PlacedGlyph& glyph, const GlyphLook& look, std::vector<Vertex>& outlines,
                     std::vector<Vertex>& fills) const;

    std::shared_ptr<Typeface> m_Face;
    int m_Size = 24;
    float m_OutlineWidth = 0;
    Color m_OutlineColor = Color32{0x1a, 0x16, 0x26}.ToColor();
    Color m_Top;
    Color m_Bottom;
};

} // namespace Engine
