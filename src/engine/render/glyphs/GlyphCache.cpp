/*
 * Keeps rasterized glyphs on one square texture and returns where each lies. `Find` looks a
 * request up by its exact values and, if it is new, has the typeface draw it, then places and
 * uploads the bitmap. Space is handed out on horizontal shelves stacked from y 0 and is never
 * freed singly: when it or the glyph count runs out, `Reset` forgets everything and raises the
 * version, which makes earlier texture coordinates invalid.
 */
#include "engine/render/glyphs/GlyphCache.h"

#include "engine/backend/Gpu.h"
#include "engine/backend/Window.h"
#include "engine/core/RunLocal.h"

namespace Engine {

namespace {

// Empty pixels around a glyph: its quad takes in one, so that a scaled edge stays smooth, and filtering reads another.
constexpr int Margin = 2;
// Heights round up to a multiple of this, so that glyphs of nearly equal height share a shelf: 21
// and 23 both become 24.
constexpr int ShelfStep = 4;
// Blank glyphs take no room on the texture, so the count needs a limit of its own.
constexpr std::size_t MaxGlyphs = 20'000;

RunLocal<GlyphCache> s_Cache;

} // namespace

GlyphCache& GlyphCache::Instance()
{
    return *s_Cache;
}

GlyphCache::GlyphCache() : Texture(Side, Side) {}

GlyphCache::~GlyphCache() = default;

Gpu::Surface& GlyphCache::GetSurface() const
{
    if (!m_Coverage)
        m_Coverage = std::make_unique<Gpu::Surface>(Side, Side, Gpu::Surface::Format::Coverage);
    return *m_Coverage;
}

GlyphCache::Glyph GlyphCache::Find(Typeface& face, const GlyphRequest& request)
{
    const Key key{request.character, request.size,      request.shift, request.thickening,
                  request.outline,   request.isSlanted, &face};
    if (const auto known = m_Glyphs.find(key); known != m_Glyphs.end())
        return known->second;
    if (m_Glyphs.size() >= MaxGlyphs)
        Reset();
    // `Store` may reset the cache itself, so the glyph is entered afterwards; an entry made before
    // would be lost.
    const Glyph glyph = Store(face.Rasterize(request));
    m_Glyphs.emplace(key, glyph);
    return glyph;
}

std::optional<glm::ivec2> GlyphCache::Allocate(int width, int height)
{
    height = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : m_Shelves)
        if (shelf.height == height && shelf.used + width <= Side)
            return glm::ivec2(std::exchange(shelf.used, shelf.used + width), shelf.y);

    // A new shelf starts where the last one ends; shelves do not change height once opened.
    const int y = m_Shelves.empty() ? 0 : m_Shelves.back().y + m_Shelves.back().height;
    if (y + height > Side || width > Side)
        return std::nullopt;
    m_Shelves.push_back({y, height, width});
    return glm::ivec2(0, y);
}

GlyphCache::Glyph GlyphCache::Store(const GlyphBitmap& bitmap)
{
    if (bitmap.coverage.empty())
        return {};
    const int width = bitmap.width + 2 * Margin, height = bitmap.height + 2 * Margin;
    auto corner = Allocate(width, height);
    if (!corner) {
        Reset();
        corner = Allocate(width, height);
        // Even an empty texture has no room for it, so the glyph counts as blank.
        if (!corner)
            return {};
    }

    // Without a graphics context the placing still happens, so quads and versions come out as
    // usual.
    if (Window::HasContext()) {
        // The zeros around the glyph are uploaded too. They wipe what older glyphs left there,
        // since `Reset` does not clear the texture.
        std::vector<std::uint8_t> padded(static_cast<std::size_t>(width) * height);
        for (std::ptrdiff_t row = 0; row < bitmap.height; ++row)
            std::copy_n(bitmap.coverage.begin() + row * bitmap.width, bitmap.width,
                        padded.begin() + (row + Margin) * width + Margin);
        GetSurface().Upload(corner->x, corner->y, width, height, padded.data());
    }

    // The quad takes in one margin pixel on each side. A 10 x 12 bitmap gives a 12 x 14 quad that
    // starts one pixel left of and below the bitmap, and its texture rectangle starts one pixel
    // inside the allocated corner.
    const Vector2 size = Vector2(bitmap.width, bitmap.height) + 2.f;
    const Vector2 fromPen = Vector2(bitmap.left, bitmap.bottom) - 1.f;
    const Vector2 onTexture = *corner + Margin - 1;
    return {Rect::FromCorners(fromPen, fromPen + size),
            Rect::FromCorners(onTexture / Size(), (onTexture + size) / Size())};
}

void GlyphCache::Reset()
{
    m_Glyphs.clear();
    m_Shelves.clear();
    ++m_Version;
}

} // namespace Engine
