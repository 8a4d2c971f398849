/*
 * Turns placed characters into textured quads and gives the measures that laying out text needs.
 * Measures are kept in ems and multiplied by the text size; characters that the font's own face
 * lacks come from a Chinese one. Look gathers the settings for a text, and BuildQuads hands them
 * with each glyph to AppendGlyph, which fetches a picture of about the size on the screen from the
 * shared GlyphCache. When that cache starts afresh, quads built earlier no longer fit, which
 * GlyphTextureVersion lets callers notice.
 */
#include "engine/render/assets/Font.h"

#include "engine/core/RunLocal.h"
#include "engine/render/glyphs/GlyphCache.h"
#include "engine/scene/Fields.h"

namespace Engine {

namespace {

const std::string RegularFace = "Play-Regular.ttf";
const std::string ChineseFace = "wqy-microhei.ttf";

// In ems.
constexpr float LineEms = 1.2f;
constexpr float CapitalEms = 0.68f;
constexpr float ThickeningEms = 0.035f;
constexpr float WidestOutlineEms = 0.5f;

// Pixel sizes. Larger text is stretched from the largest glyphs. Small text gets a glyph for each quarter of a pixel
// that the pen can stand on, or its spacing would look uneven.
constexpr float LargestGlyph = 192;
constexpr float LargestSmallGlyph = 36;
constexpr float PenSteps = 4;
// Below this, Chinese characters with thickened strokes run together.
constexpr float SmallestThickenedGlyph = 15;

RunLocal<std::shared_ptr<Font>> s_Default;

bool IsBold(FontStyle style)
{
    return style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
}

bool IsControl(char32_t character)
{
    return character < U' ';
}

float RoundToStep(float value, float step)
{
    return std::round(value / step) * step;
}

} // namespace

std::shared_ptr<Font> Font::Load(AssetSource source)
{
    auto font = FromJson(Json::Parse(source.bytes));
    // The description's own name wins over that of the source.
    if (font->Name().empty())
        font->SetName(std::move(source.name));
    return font;
}

std::shared_ptr<Font> Font::FromJson(const Json& description)
{
    auto font = std::make_shared<Font>();
    std::string name, face = RegularFace;
    std::optional<Color> bottom;
    FieldList fields;
    fields("name", name)("face", face)("size", font->m_Size)("color", font->m_Top)("bottomColor", bottom);
    fields("outline", font->m_OutlineWidth)("outlineColor", font->m_OutlineColor);
    fields.Load(description, nullptr);
    if (font->m_Size <= 0)
        throw DataError("size: it must be above 0");

    font->SetName(std::move(name));
    font->m_Face = Typeface::Builtin(face);
    // Without a bottom colour both ends of the gradient are the same, which gives plain text.
    font->m_Bottom = bottom.value_or(font->m_Top);
    return font;
}

const std::shared_ptr<Font>& Font::Default()
{
    if (!*s_Default)
        *s_Default = FromJson(Json::Object{{"name", "Default"}});
    return *s_Default;
}

// The outline's width is meant for the font's own size and grows with the text: 2 at size 20
// becomes 4 at size 40.
GlyphLook Font::Look(float size, float pixelsPerUnit, FontStyle style) const
{
    return {size, style, pixelsPerUnit, m_OutlineWidth * size / static_cast<float>(m_Size), m_OutlineColor};
}

// Control characters stay with the font's own face, even if it has no glyph for them.
Typeface& Font::FaceFor(char32_t character) const
{
    return m_Face->Has(character) || IsControl(character) ? *m_Face : *Typeface::Builtin(ChineseFace);
}

// Puts capitals in the middle of the line. The baseline lies (1.2 + 0.68) / 2 = 0.94 ems below the
// top, which leaves 0.26 ems above a capital and 0.26 below the baseline.
float Font::Ascent(float size) const
{
    return (LineEms + CapitalEms) / 2 * size;
}

float Font::LineHeight(float size) const
{
    return LineEms * size;
}

// Bold is wanted by the style or by the font's own face. A face that is bold already is left as it
// is, while a fallback face that is not gets thickened to match.
bool Font::NeedsThickening(const Typeface& face, FontStyle style) const
{
    return (IsBold(style) || m_Face->IsBold()) && !face.IsBold();
}

float Font::Advance(char32_t character, float size, FontStyle style) const
{
    if (IsControl(character))
        return character == U'\t' ? Advance(U' ', size, style) : 0;
    Typeface& face = FaceFor(character);
    // A Chinese character has room for the thickening inside its square.
    const bool isWidened = &face == m_Face.get() && NeedsThickening(face, style);
    return (face.Advance(character) + (isWidened ? ThickeningEms : 0)) * size;
}

float Font::Kerning(char32_t left, char32_t right, float size) const
{
    return m_Face->Kerning(left, right) * size;
}

bool Font::HasCharacter(char32_t character) const
{
    return IsControl(character) || FaceFor(character).Has(character);
}

void Font::AppendGlyph(const PlacedGlyph& glyph, const GlyphLook& look, std::vector<Vertex>& outlines,
                       std::vector<Vertex>& fills) const
{
    // The size in pixels on the screen, which becomes the glyph's size in steps of a quarter
    // between 1 and 192. Size 100 at 3 pixels per unit wants 300 and gets 192; the scale is then
    // 1.92, so the quad still covers the full size.
    const float wanted = look.size * look.pixelsPerUnit;
    const float size = wanted > 1 ? std::min(RoundToStep(wanted, 0.25f), LargestGlyph) : 1;
    // Exactly the screen's scale when possible, so that a pixel of the glyph is a pixel of the screen.
    const float scale = wanted > 1 && wanted <= LargestGlyph ? look.pixelsPerUnit : size / look.size;

    const char32_t character = IsControl(glyph.character) ? U' ' : glyph.character;
    Typeface& face = FaceFor(character);
    const bool isOwn = &face == m_Face.get();
    const float x = RoundToStep(glyph.pen.x * scale, isOwn && size <= LargestSmallGlyph ? 1 / PenSteps : 1);
    // The pen stands on a whole pixel, and the rest of x goes into the glyph's picture as its
    // shift: 10.3 is rounded to 10.25, which gives a pen of 10 and a shift of 0.25.
    const Vector2 pen{std::floor(x), std::round(glyph.pen.y * scale)};
    const bool isThickened = NeedsThickening(face, look.style) && (isOwn || size >= SmallestThickenedGlyph);
    GlyphRequest request{.character = character,
                         .size = size,
                         .shift = x - pen.x,
                         .thickening = isThickened ? size * ThickeningEms : 0,
                         .isSlanted = look.style == FontStyle::Italic || look.style == FontStyle::BoldAndItalic};

    // Reads the request by reference, so the same lambda fetches the outline once request.outline
    // is set. Dividing by the scale leads from pixels back to the units of the text.
    const auto makeQuad = [&](Color color) {
        const auto [pixels, uv] = GlyphCache::Instance().Find(face, request);
        const Rect area = Rect::FromCorners((pen + pixels.Min()) / scale, (pen + pixels.Max()) / scale);
        return MakeQuad(area, uv, Color32::From(color));
    };

    const Color color = glyph.color.ToColor();
    for (Vertex vertex : makeQuad(color)) {
        // 0 at the baseline and 1 at the top of the capitals. At size 20, a corner 0.68 * 20 =
        // 13.6 above the pen gets exactly m_Top.
        const float height = (vertex.position.y - glyph.pen.y) / (CapitalEms * look.size);
        vertex.color = Color32::From(color * Lerp(m_Bottom, m_Top, height));
        fills.push_back(vertex);
    }
    if (look.outlineWidth > 0) {
        // The size is at least 1, so the upper limit is at least 0.5 and never falls below the
        // lower one, which clamp requires.
        request.outline = std::clamp(RoundToStep(look.outlineWidth * scale, 0.125f), 0.125f, size * WidestOutlineEms);
        // Taking the alpha of the glyph as well lets the outline fade together with the text.
        const Quad quad = makeQuad(look.outlineColor.WithAlpha(look.outlineColor.a * color.a));
        outlines.insert(outlines.end(), quad.begin(), quad.end());
    }
}

void Font::BuildQuads(std::span<const PlacedGlyph> glyphs, const GlyphLook& look, std::vector<Vertex>& outlines,
                      std::vector<Vertex>& fills) const
{
    const std::size_t outlineCount = outlines.size(), fillCount = fills.size();
    // Written so that a size that is not a number ends up here too. The blank vertices keep the
    // rule that fills grows by four for each glyph.
    if (!(look.size > 0)) {
        fills.resize(fillCount + glyphs.size() * 4);
        return;
    }
    // When the cache starts afresh half way, the first glyphs are gone again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int version = GlyphTextureVersion();
        // Drops what a first try has added but keeps what the caller already had in the lists.
        outlines.resize(outlineCount);
        fills.resize(fillCount);
        for (const PlacedGlyph& glyph : glyphs)
            AppendGlyph(glyph, look, outlines, fills);
        if (version == GlyphTextureVersion())
            return;
    }
}

const Texture& Font::GlyphTexture()
{
    return GlyphCache::Instance();
}

int Font::GlyphTextureVersion()
{
    return GlyphCache::Instance().Version();
}

} // namespace Engine
