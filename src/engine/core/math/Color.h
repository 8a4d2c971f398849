/*
 * Holds colours in two forms, floats for arithmetic and bytes for vertices. The operators of Color
 * treat alpha like the other channels and do not clamp, so a result can leave the range from 0 to
 * 1 until Color32::From brings it back.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

// Channels from 0 to 1, not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Only declared here, because Color is still incomplete inside its own body; the values follow
    // below the struct.
    static const Color White, Black, Clear, Gray, Red, Green, Blue, Yellow, Cyan;

    // "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view hex);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Together with + and -, this is what the Lerp template needs to blend two colours.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Blue{0, 0, 1, 1};
inline constexpr Color Color::Yellow{1, 0.92f, 0.016f, 1};
inline constexpr Color Color::Cyan{0, 1, 1, 1};

// A colour as vertices carry it.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr Color32 From(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
    // A byte comes back unchanged through From, whose rounding absorbs the error of this division.
    constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    bool operator==(const Color32&) const = default;

private:
    // Adding 0.5 rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. The range is tested
    // before the cast, since casting a float that does not fit is undefined; NaN fails the first
    // test and gives 0.
    static constexpr std::uint8_t Byte(float v) { return v > 0 ? v < 1 ? std::uint8_t(v * 255 + 0.5f) : 255 : 0; }
};

} // namespace Engine
