#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Engine {

// One value for a placeholder. It borrows a text, so it must not outlive the call it is made for.
struct FormatArg {
    FormatArg(std::string_view text) : value(text) {}
    FormatArg(const std::string& text) : value(std::string_view(text)) {}
    FormatArg(const char* text) : value(std::string_view(text)) {}
    FormatArg(bool flag) : value(std::string_view(flag ? "True" : "False")) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}

    template <class T>
        requires std::integral<T> || std::is_enum_v<T>
    FormatArg(T number) : value(static_cast<std::int64_t>(number))
    {}

    std::variant<std::string_view, std::int64_t, float, double> value;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

// Fills numbered placeholders, whatever the locale:
//   {0}     a text, an integer, or a number with at most 7 (float) or 15 (double) significant digits
//   {0:F2}  that many decimals, halves away from zero (also "f"; 2 when no count is given)
//   {0:D2}  an integer padded with zeros (also "d", and "00" for two digits)
//   {0:x2}  hexadecimal ("X" for capitals)
// "{{" and "}}" are braces. A placeholder without a value, or a malformed one, stays as it is written.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args)
{
    const std::initializer_list<FormatArg> list{FormatArg(args)...};
    return FormatList(pattern, {list.begin(), list.size()});
}

} // namespace Engine
