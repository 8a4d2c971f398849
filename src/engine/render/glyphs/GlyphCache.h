#pragma once

#include "engine/core/math/Geometry.h"
#include "engine/render/assets/Texture.h"
#include "engine/render/glyphs/Typeface.h"

#include <map>
#include <tuple>

namespace Engine {

// The glyphs that have been asked for, in rows on one texture. When it is full, all are forgotten and the version
// changes; those still in use come back with the next frame.
class GlyphCache final : public Texture {
public:
    static constexpr int Side = 2048;

    struct Glyph {
        Rect pixels; // from the pen
        Rect uv;
    };

    static GlyphCache& Instance();

    GlyphCache();
    ~GlyphCache() override;

    Glyph Find(Typeface& face, const GlyphRequest& request);
    int Version() const { return m_Version; }

    Gpu::Surface& GetSurface() const override;

private:
    using Key = std::tuple<char32_t, float, float, float, float, bool, const Typeface*>;

    struct Shelf {
        int y;
        int height;
        int used;
    };

    std::optional<glm::ivec2> Allocate(int width, int height);
    Glyph Store(const GlyphBitmap& bitmap);
    void Reset();

    std::map<Key, Glyph> m_Glyphs;
    std::vector<Shelf> m_Shelves;
    int m_Version = 1;
    mutable std::unique_ptr<Gpu::Surface> m_Coverage;
};

} // namespace Engine
