/*
 * Opens font files with FreeType and supplies measures and glyph bitmaps. Advances and kerning are
 * fractions of the em square, so they are independent of any pixel size, and looked-up characters
 * are remembered. `Rasterize` sets the size on the shared face, loads an outline, reshapes it and
 * renders it to coverage bytes. As the face and its glyph slot are reused, each call sets them up
 * anew.
 */
#include "engine/render/glyphs/Typeface.h"

#include "engine/core/RunLocal.h"
#include "engine/core/math/Math.h"
#include "engine/core/text/Json.h"
#include "engine/services/bundles/Bundle.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace Engine {

namespace {

constexpr FT_Fixed FixedOne = 0x10000;
// Moves a point right by a fifth of its height: 10 pixels above the baseline means 2 to the right,
// while the baseline stays put.
constexpr FT_Matrix Slant{FixedOne, FixedOne / 5, 0, FixedOne};

RunLocal<std::unordered_map<std::string, std::shared_ptr<Typeface>>> s_Builtin;

FT_Pos InSixtyFourths(float pixels)
{
    // FreeType counts in 1/64 pixel, so 1.5 pixels become 96.
    return RoundToInt(pixels * 64);
}

// Replaces the glyph by the band along its edge.
void Stroke(FT_Library library, FT_Glyph& glyph, float radius)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, InSixtyFourths(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // On success the old glyph is destroyed and the pointer replaced, hence the reference
    // parameter. If stroking fails, the glyph stays filled.
    FT_Glyph_Stroke(&glyph, stroker, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap ToBitmap(const FT_BitmapGlyphRec& glyph)
{
    const int width = static_cast<int>(glyph.bitmap.width), height = static_cast<int>(glyph.bitmap.rows);
    // FreeType gives the top edge above the baseline, the bitmap wants the bottom edge: top 9 and
    // height 12 give -3.
    GlyphBitmap bitmap{glyph.left, glyph.top - height, width, height};
    // Copies the last row first, so the coverage runs from the bottom up. Each row is found by the
    // pitch, which can be larger than the width.
    for (std::ptrdiff_t row = height - 1; row >= 0 && width > 0; --row) {
        const std::uint8_t* start = glyph.bitmap.buffer + row * glyph.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + width);
    }
    return bitmap;
}

} // namespace

const std::shared_ptr<Typeface>& Typeface::Builtin(const std::string& fileName)
{
    std::shared_ptr<Typeface>& face = (*s_Builtin)[fileName];
    // If loading throws, the entry stays null and the next call tries again.
    if (!face)
        face = AtPlace(fileName, [&] { return std::make_shared<Typeface>(Bundle::Builtin().ReadEntry(fileName)); });
    return face;
}

Typeface::Typeface(std::string bytes) : m_Bytes(std::move(bytes))
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw std::runtime_error("the font library did not start");
    m_Library.reset(library, FT_Done_FreeType);

    FT_Face face = nullptr;
    // FreeType does not copy the bytes, so `m_Bytes` must stay unchanged for as long as the face
    // is in use.
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(m_Bytes.data()), std::ssize(m_Bytes), 0, &face))
        throw DataError("not a font file");
    m_Face.reset(face, FT_Done_Face);
    if (!FT_IS_SCALABLE(face))
        throw DataError("the font has no outlines");
}

bool Typeface::IsBold() const
{
    return m_Face->style_flags & FT_STYLE_FLAG_BOLD;
}

const Typeface::Metrics& Typeface::Find(char32_t character)
{
    const auto [entry, isNew] = m_Metrics.try_emplace(character);
    Metrics& metrics = entry->second;
    if (isNew) {
        metrics.index = FT_Get_Char_Index(m_Face.get(), character);
        FT_Fixed advance = 0;
        FT_Get_Advance(m_Face.get(), metrics.index, FT_LOAD_NO_SCALE, &advance);
        // The unscaled advance is in font units: 500 in a font with 1000 units to the em is 0.5.
        metrics.advance = static_cast<float>(advance) / m_Face->units_per_EM;
    }
    return metrics;
}

float Typeface::Kerning(char32_t left, char32_t right)
{
    FT_Vector kerning{};
    // A font without a kerning table leaves the vector at zero.
    if (FT_HAS_KERNING(m_Face))
        FT_Get_Kerning(m_Face.get(), Find(left).index, Find(right).index, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / m_Face->units_per_EM;
}

GlyphBitmap Typeface::Rasterize(const GlyphRequest& request)
{
    FT_Face face = m_Face.get();
    // Light hinting sharpens the horizontal edges and leaves the widths alone, so the layout holds at every size.
    if (FT_Set_Char_Size(face, 0, InSixtyFourths(request.size), 0, 0) != 0 ||
        FT_Load_Glyph(face, Find(request.character).index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};

    FT_Outline& outline = face->glyph->outline;
    // Thickening comes before the slant, and the shift last, so that the fraction of a pixel is
    // applied to the finished shape. Strokes grow half as much vertically as horizontally.
    if (request.thickening > 0)
        FT_Outline_EmboldenXY(&outline, InSixtyFourths(request.thickening), InSixtyFourths(request.thickening / 2));
    if (request.isSlanted)
        FT_Outline_Transform(&outline, &Slant);
    FT_Outline_Translate(&outline, InSixtyFourths(request.shift), 0);

    FT_Glyph glyph = nullptr;
    // Blank characters such as the space have no points and end here with an empty bitmap.
    // Otherwise the glyph is a copy of its own, which must be freed.
    if (outline.n_points == 0 || FT_Get_Glyph(face->glyph, &glyph) != 0)
        return {};
    if (request.outline > 0)
        Stroke(m_Library.get(), glyph, request.outline);
    const bool isDrawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Takes ownership only after the conversion, which on success destroys the outline glyph and
    // puts a bitmap glyph in the pointer. On failure the pointer still holds the outline, and that
    // is freed instead.
    const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owner(glyph, FT_Done_Glyph);
    return isDrawn ? ToBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap{};
}

} // namespace Engine
