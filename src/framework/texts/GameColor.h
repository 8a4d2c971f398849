#pragma once

#include "engine/core/math/Color.h"

#include <string_view>

namespace Client {

namespace GameColor {

// Banners: gains and upgrades, refusals, things received.
inline constexpr Engine::Color TextWaring = Engine::Color32{250, 200, 0}.ToColor();
inline constexpr Engine::Color TextError = Engine::Color32{218, 0, 0}.ToColor();
inline constexpr Engine::Color TextGetItem = Engine::Color32{0, 234, 23}.ToColor();

inline constexpr Engine::Color UIPassive = Engine::Color32{241, 255, 0}.ToColor();
inline constexpr Engine::Color UIProperty = Engine::Color::White;

// The item qualities, from the highest down.
inline constexpr Engine::Color Orange = Engine::Color32{0xff, 0x54, 0x00}.ToColor();
inline constexpr Engine::Color Purple = Engine::Color32{0xa9, 0x00, 0xf0}.ToColor();
inline constexpr Engine::Color Blue = Engine::Color32{0x00, 0x5a, 0xf0}.ToColor();
inline constexpr Engine::Color Green = Engine::Color32{0x00, 0xad, 0x11}.ToColor();

} // namespace GameColor

// The item qualities, for colour tags.
namespace GameHexColor {
inline constexpr std::string_view White = "#ffffff";
inline constexpr std::string_view Orange = "#ff5400";
inline constexpr std::string_view Purple = "#a900f0";
inline constexpr std::string_view Blue = "#005af0";
inline constexpr std::string_view Green = "#00ad11";
} // namespace GameHexColor

namespace GameFontSize {
inline constexpr int TitleSize = 30;
}

} // namespace Client
