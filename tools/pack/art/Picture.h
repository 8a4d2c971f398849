#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Pack {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Rows from the top, with straight alpha.
class Picture {
public:
    struct Pixel {
        std::uint8_t r, g, b, a;
    };

    Picture() = default;
    Picture(int width, int height);

    static Picture FromPng(std::string_view bytes);
    std::string ToPng() const;

    PixelRect Bounds() const { return {0, 0, m_Width, m_Height}; }
    Pixel& At(int x, int y) { return m_Pixels[std::size_t(y) * m_Width + x]; }
    const Pixel& At(int x, int y) const { return m_Pixels[std::size_t(y) * m_Width + x]; }

    // What is not transparent, and one pixel around it for smooth edges. Never empty.
    PixelRect VisibleBounds() const;
    // Gives transparent pixels the colour of a visible neighbour, so that filtering draws no dark fringe.
    void BleedColors();
    // Copies `part` of `source` to (x, y), and repeats its outermost pixels `margin` times around it.
    void Stamp(const Picture& source, PixelRect part, int x, int y, int margin);

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<Pixel> m_Pixels;
};

} // namespace Pack
