/*
 * Prepares pixels for the graphics device: rows from the bottom up, colours multiplied by alpha.
 * Pixels from a file come from a decoding task, others from `SetPixels`; both wait in memory until
 * `GetSurface` creates the surface and uploads them. The size is known from construction on, so
 * layout can use a texture before its decoding ends.
 */
#include "engine/render/assets/Texture.h"

#include "engine/backend/Gpu.h"
#include "engine/core/Logger.h"
#include "engine/core/text/Json.h"
#include "engine/render/Graphics.h"

#include <future>

namespace Engine {

namespace {

void Premultiply(std::vector<Color32>& pixels)
{
    for (Color32& pixel : pixels) {
        if (pixel.a == 255)
            continue;
        // Adding 127 rounds to the nearest value: channel 200 at alpha 128 gives 25727 / 255,
        // which is 100.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    }
}

std::vector<Color32> DecodeForDevice(const std::string& file)
{
    Picture picture = Picture::Decode(file);
    picture.FlipRows();
    Premultiply(picture.pixels);
    return std::move(picture.pixels);
}

} // namespace

struct Texture::Decoding {
    std::future<std::vector<Color32>> pixels;
};

std::shared_ptr<Texture> Texture::Load(AssetSource source)
{
    return FromBytes(std::move(source.bytes), std::move(source.name));
}

std::shared_ptr<Texture> Texture::FromBytes(std::string bytes, std::string name)
{
    // Runs at once, so bytes that are no picture throw to the caller; later damage stays in the
    // future until `GetSurface` asks for it.
    const auto [width, height] = Picture::SizeOf(bytes);
    auto texture = std::make_shared<Texture>(width, height);
    texture->SetName(std::move(name));
    // A deferred task runs only when its result is asked for, so without graphics the file is not
    // decoded.
    const std::launch when = Graphics::IsAvailable() ? std::launch::async : std::launch::deferred;
    texture->m_Decoding = std::make_unique<Decoding>(std::async(when, DecodeForDevice, std::move(bytes)));
    return texture;
}

std::shared_ptr<Texture> Texture::FromPicture(const Picture& picture)
{
    Picture flipped = picture;
    flipped.FlipRows();
    auto texture = std::make_shared<Texture>(picture.width, picture.height);
    texture->SetPixels(flipped.pixels);
    return texture;
}

Texture::Texture(int width, int height) : m_Width(std::max(width, 1)), m_Height(std::max(height, 1)) {}

Texture::~Texture() = default;

void Texture::SetPixels(std::span<const Color32> pixels)
{
    if (pixels.size() != static_cast<std::size_t>(m_Width) * m_Height)
        throw std::invalid_argument("the pixels do not fit the texture");
    // Drops the file's pixels, which would otherwise replace these in `GetSurface`. If the
    // decoding is still running on its thread, this waits for it to end.
    m_Decoding.reset();
    m_PendingPixels.assign(pixels.begin(), pixels.end());
    Premultiply(m_PendingPixels);
}

Gpu::Surface& Texture::GetSurface() const
{
    // Must be read before the next statement moves `m_Decoding` away; it decides on the mipmaps
    // below.
    const bool isFromFile = m_Decoding != nullptr;
    if (const auto decoding = std::move(m_Decoding))
        Guarded([&] { m_PendingPixels = AtPlace(Name(), [&] { return decoding->pixels.get(); }); });
    if (!m_Surface) {
        using enum Gpu::Surface::Format;
        m_Surface = std::make_unique<Gpu::Surface>(m_Width, m_Height, isFromFile ? RgbaWithMipmaps : Rgba);
        // Fills in transparent pixels where none were set or the decoding failed, so a new surface
        // starts with defined contents.
        m_PendingPixels.resize(static_cast<std::size_t>(m_Width) * m_Height, {0, 0, 0, 0});
    }
    // The exchange leaves the pending list empty, so later calls upload nothing until `SetPixels`
    // is called again.
    if (!m_PendingPixels.empty())
        m_Surface->Upload(0, 0, m_Width, m_Height, std::exchange(m_PendingPixels, {}).data());
    if (isFromFile)
        m_Surface->BuildMipmaps();
    return *m_Surface;
}

} // namespace Engine
