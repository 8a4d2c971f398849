#pragma once

#include "engine/core/math/Math.h"
#include "engine/render/assets/Picture.h"
#include "engine/services/bundles/Asset.h"

#include <span>

namespace Engine {

namespace Gpu {
class Surface;
}

// A picture to draw with. Texture coordinates run from (0, 0) at the lower left to (1, 1) at the upper right.
// A file is decoded on another thread from the moment it is loaded, and never in a run that does not draw. Once it
// has been drawn, only the graphics device keeps the pixels.
class Texture : public Asset {
public:
    static constexpr std::string_view Extension = ".png";
    static std::shared_ptr<Texture> Load(AssetSource source);
    // A PNG or JPEG file's bytes. Throws a DataError when they are no picture; damage further in is logged when
    // the texture is first drawn.
    static std::shared_ptr<Texture> FromBytes(std::string bytes, std::string name = {});
    static std::shared_ptr<Texture> FromPicture(const Picture& picture);

    // Transparent. Any texture made this way can be the destination of a `Blit`.
    Texture(int width, int height);
    ~Texture() override;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Vector2 Size() const { return {m_Width, m_Height}; }

    // Width x height colours, rows from the bottom up.
    void SetPixels(std::span<const Color32> pixels);

    // Whether coordinates outside 0..1 wrap round; otherwise they stop at the edge.
    bool Repeats() const { return m_Repeats; }
    void SetRepeats(bool repeats) { m_Repeats = repeats; }

    // For the renderer; needs a graphics device.
    virtual Gpu::Surface& GetSurface() const;

private:
    struct Decoding;

    int m_Width;
    int m_Height;
    bool m_Repeats = false;
    mutable std::unique_ptr<Decoding> m_Decoding;
    mutable std::vector<Color32> m_PendingPixels; // premultiplied
    mutable std::unique_ptr<Gpu::Surface> m_Surface;
};

} // namespace Engine
