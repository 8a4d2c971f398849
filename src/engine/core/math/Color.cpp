/*
 * Reads a hex colour as one number and cuts the channels out of it by shift and mask.
 */
#include "engine/core/math/Color.h"

#include <charconv>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view hex)
{
    if (!hex.starts_with('#'))
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = hex.data() + hex.size();
    // Parsing stops at the first character that is no hex digit, so it must reach the end.
    if (std::from_chars(hex.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;

    // Dividing by the mask makes a full channel 1; the short digit 8 gives 8 / 15, the same as
    // 0x88 / 255.
    const auto channel = [bits](int shift, std::uint32_t mask) { return float(bits >> shift & mask) / float(mask); };
    switch (hex.size() - 1) {
    case 3: return Color{channel(8, 15), channel(4, 15), channel(0, 15), 1};
    case 6: return Color{channel(16, 255), channel(8, 255), channel(0, 255), 1};
    case 8: return Color{channel(24, 255), channel(16, 255), channel(8, 255), channel(0, 255)};
    default: return std::nullopt;
    }
}

} // namespace Engine
