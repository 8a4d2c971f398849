#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <type_traits>

// Byte orders. Each conversion is its own inverse.
namespace Framework::Converter {

template <class T>
    requires std::is_arithmetic_v<T>
constexpr T swapByteOrder(T value)
{
    auto bytes = std::bit_cast<std::array<char, sizeof(T)>>(value);
    std::ranges::reverse(bytes);
    return std::bit_cast<T>(bytes);
}

template <class T>
constexpr T GetBigEndian(T value)
{
    return std::endian::native == std::endian::big ? value : swapByteOrder(value);
}

template <class T>
constexpr T GetLittleEndian(T value)
{
    return std::endian::native == std::endian::little ? value : swapByteOrder(value);
}

} // namespace Framework::Converter
