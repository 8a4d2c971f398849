#include "engine/render/assets/Texture.h"

#include "engine/backend/Gpu.h"
#include "engine/core/Logger.h"
#include "engine/core/text/Json.h"

namespace Engine {

namespace {

void Premultiply(std::vector<Color32>& pixels)
{
    for (Color32& pixel : pixels) {
        if (pixel.a == 255)
            continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    }
}

} // namespace

std::shared_ptr<Texture> Texture::Load(AssetSource source)
{
    return FromBytes(std::move(source.bytes), std::move(source.name));
}

std::shared_ptr<Texture> Texture::FromBytes(std::string bytes, std::string name)
{
    const auto [width, height] = Picture::SizeOf(bytes);
    auto texture = std::make_shared<Texture>(width, height);
    texture->SetName(std::move(name));
    texture->m_File = std::move(bytes);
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
    m_File = std::string();
    m_PendingPixels.assign(pixels.begin(), pixels.end());
}

void Texture::DecodeFile() const
{
    const std::string file = std::exchange(m_File, {});
    Guarded([&] {
        Picture picture = AtPlace(Name(), [&] { return Picture::Decode(file); });
        picture.FlipRows();
        m_PendingPixels = std::move(picture.pixels);
    });
}

Gpu::Surface& Texture::GetSurface() const
{
    const bool isFromFile = !m_File.empty();
    if (isFromFile)
        DecodeFile();
    if (!m_Surface) {
        using enum Gpu::Surface::Format;
        m_Surface = std::make_unique<Gpu::Surface>(m_Width, m_Height, isFromFile ? RgbaWithMipmaps : Rgba);
        m_PendingPixels.resize(static_cast<std::size_t>(m_Width) * m_Height, {0, 0, 0, 0});
    }
    if (!m_PendingPixels.empty()) {
        std::vector<Color32> pixels = std::exchange(m_PendingPixels, {});
        Premultiply(pixels);
        m_Surface->Upload(0, 0, m_Width, m_Height, pixels.data());
    }
    if (isFromFile)
        m_Surface->BuildMipmaps();
    return *m_Surface;
}

} // namespace Engine
