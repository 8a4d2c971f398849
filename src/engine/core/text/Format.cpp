/*
 * Replaces numbered placeholders in a pattern. FormatList scans the pattern and hands what is
 * between braces to Fill, which finds the argument and passes its style to Render. An empty result
 * travels back the same way, and FormatList then copies the brace as plain text and scans on
 * behind it.
 */
#include "engine/core/text/Format.h"

#include "engine/core/text/Strings.h"

#include <cmath>
#include <optional>

#include <fmt/format.h>

namespace Engine {

namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;
constexpr int MostDigits = 30;

// The digits that a float does not really have are dropped first, so that 2.675f gives "2.68" as it reads.
std::string Fixed(double value, int significant, int decimals)
{
    if (!std::isfinite(value))
        return fmt::format("{}", value);
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // The place value of the last digit to keep. 2.675f with 2 decimals scales to about
    // 267.499995, so the unit is 10^(2 + 1 - 7) = 0.0001 and the value cleans up to 267.5, which
    // rounds to 268. The lower bound of 0.1 keeps zero out of the logarithm.
    const double unit = std::pow(10.0, std::floor(std::log10(std::max(std::abs(scaled), 0.1))) + 1 - significant);
    // Dividing by a whole 10000 is more exact than multiplying by 0.0001, which no double holds
    // exactly. From a unit of 1 upward there are no decimals to clean.
    const double cleaned = unit < 1 ? std::round(scaled / unit) / std::round(1 / unit) : scaled;
    // Adding zero turns a negative zero positive.
    return fmt::format("{:.{}f}", std::round(cleaned) / scale + 0.0, decimals);
}

std::string Padded(std::int64_t value, int digits)
{
    // The sign takes up width as well, so -5 with two digits gives "-05".
    return fmt::format("{:0{}}", value, std::max(1, digits + (value < 0)));
}

std::optional<std::string> Render(const FormatArg& arg, std::string_view style)
{
    if (const auto* text = std::get_if<std::string_view>(&arg.value))
        return std::string(*text);

    const auto* integer = std::get_if<std::int64_t>(&arg.value);
    const auto* single = std::get_if<float>(&arg.value);
    const double number = integer ? double(*integer) : single ? *single : std::get<double>(arg.value);
    const int significant = single ? FloatDigits : DoubleDigits;
    // Adding zero removes the sign of a negative zero.
    if (style.empty())
        return integer ? fmt::format("{}", *integer) : fmt::format("{:.{}G}", number + 0.0, significant);

    if (style.find_first_not_of('0') == std::string_view::npos)
        return integer ? Padded(*integer, int(style.size()))
                       : fmt::format("{:0>{}}", Fixed(number, significant, 0), style.size());

    // The style is not empty here, so taking the rest after its first letter cannot throw. A lone
    // letter passes the check below without a count.
    const std::optional<int> count = ParseInt(style.substr(1));
    if (style.size() > 1 && (!count || *count < 0 || *count > MostDigits))
        return std::nullopt;
    const char kind = style.front();
    if (kind == 'F' || kind == 'f')
        return Fixed(number, significant, count.value_or(2));
    if (integer && (kind == 'D' || kind == 'd'))
        return Padded(*integer, count.value_or(1));
    if (integer && (kind == 'X' || kind == 'x')) {
        // The unsigned cast shows negative numbers in two's complement, so -1 gives sixteen digits
        // F.
        const std::string hex = fmt::format("{:0{}X}", std::uint64_t(*integer), std::max(1, count.value_or(1)));
        return kind == 'X' ? hex : ToLower(hex);
    }
    return std::nullopt;
}

// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArg> args)
{
    // Without a colon the position is npos, and the whole placeholder is read as the index.
    const std::size_t colon = placeholder.find(':');
    const std::optional<int> index = ParseInt(placeholder.substr(0, colon));
    if (!index || *index < 0 || std::size_t(*index) >= args.size())
        return std::nullopt;
    return Render(args[*index], colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
}

} // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args)
{
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Doubled braces are tested before placeholders, so "{{0}" gives "{0}". The first brace is
        // skipped and the second is added below.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            ++i;
        } else if (const std::size_t end = c == '{' ? pattern.find('}', i) : pattern.npos; end != pattern.npos) {
            if (const auto text = Fill(pattern.substr(i + 1, end - i - 1), args)) {
                result += *text;
                // The loop's own increment then steps past the closing brace.
                i = end;
                continue;
            }
        }
        result += c;
    }
    return result;
}

} // namespace Engine
