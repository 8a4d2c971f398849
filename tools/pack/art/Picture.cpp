/*
 * Decodes PNG bytes into rows of four-byte pixels, works on them in memory and encodes them again.
 * The bounds, bleeding and stamping steps prepare a picture to be trimmed and copied into a larger
 * one. Pixel access does not check its coordinates, so each loop keeps its own range inside the
 * picture.
 */
#include "pack/art/Picture.h"

#include "engine/core/text/Json.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>

namespace Pack {

Picture::Picture(int width, int height) : m_Width(width), m_Height(height), m_Pixels(std::size_t(width) * height) {}

Picture Picture::FromPng(std::string_view bytes)
{
    int width = 0, height = 0;
    // The last argument asks for four channels whatever the file stores, so the buffer matches
    // Pixel and can be copied whole.
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()), &width,
                                            &height, nullptr, sizeof(Pixel));
    if (!pixels)
        throw Engine::DataError("the picture is damaged");
    Picture picture(width, height);
    std::memcpy(picture.m_Pixels.data(), pixels, picture.m_Pixels.size() * sizeof(Pixel));
    stbi_image_free(pixels);
    return picture;
}

std::string Picture::ToPng() const
{
    std::string bytes;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(append, &bytes, m_Width, m_Height, sizeof(Pixel), m_Pixels.data(), 0))
        throw std::runtime_error("cannot encode a picture");
    return bytes;
}

PixelRect Picture::VisibleBounds() const
{
    int left = m_Width, top = m_Height, right = 0, bottom = 0;
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x)
            if (At(x, y).a != 0) {
                // The right and bottom edges are exclusive: one visible pixel at (5, 5) gives left
                // 4 and right 7, a width of 3.
                left = std::min(left, x - 1);
                top = std::min(top, y - 1);
                right = std::max(right, x + 2);
                bottom = std::max(bottom, y + 2);
            }
    // A visible pixel sets right to at least 2, so 0 means that none was found.
    if (right == 0)
        return {0, 0, 1, 1};
    left = std::max(left, 0);
    top = std::max(top, 0);
    return {left, top, std::min(right, m_Width) - left, std::min(bottom, m_Height) - top};
}

void Picture::BleedColors()
{
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x) {
            if (At(x, y).a != 0)
                continue;
            Pixel strongest{};
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, m_Height - 1); ++row)
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, m_Width - 1); ++column)
                    if (At(column, row).a > strongest.a)
                        strongest = At(column, row);
            // Alpha stays 0, so a pixel coloured here is not a source for the next ones and
            // colours spread by one pixel. Without a visible neighbour the result is transparent
            // black.
            At(x, y) = {strongest.r, strongest.g, strongest.b, 0};
        }
}

void Picture::Stamp(const Picture& source, PixelRect part, int x, int y, int margin)
{
    // The target needs `margin` free pixels on each side of the part. With a width of 4 and a
    // margin of 2, the source columns read are 0 0 0 1 2 3 3 3.
    for (int row = -margin; row < part.height + margin; ++row)
        for (int column = -margin; column < part.width + margin; ++column)
            At(x + column, y + row) =
                source.At(part.x + std::clamp(column, 0, part.width - 1), part.y + std::clamp(row, 0, part.height - 1));
}

} // namespace Pack
