/*
 * Works on text through views and returns new strings, except for Trim, whose result points into
 * the caller's buffer. ParseInt and ParseFloat share one template around std::from_chars, so
 * neither depends on the locale. Decode, Length and Substring all step through the text with
 * TakeCharacter, so they agree on where a character starts and on how malformed bytes count.
 */
#include "engine/core/text/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {

namespace {

constexpr char32_t Replacement = 0xFFFD;

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    text = Trim(text);
    // std::from_chars takes a minus but no plus, so a single plus is dropped here. "+-5" keeps its
    // plus and is refused for it.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left over, as in "12px", is refused. So are "inf" and "nan", which std::from_chars
    // accepts for a float.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(double(value)))
        return std::nullopt;
    return value;
}

// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC2 || lead > 0xF4 || text.size() < following)
        return Replacement;

    // Keeps the lead's payload bits: five, four or three of them. E2 82 AC starts with 2, grows to
    // 0x82 and ends as 0x20AC.
    char32_t character = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80)
            return Replacement;
        character = character << 6 | (byte & 0x3F);
    }
    // Indexed by the number of following bytes; a smaller value means an overlong form.
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < Smallest[following] || character > 0x10FFFF || isSurrogate)
        return Replacement;
    // Only a valid sequence gives up its following bytes. A failure takes just the lead, so E2 82
    // 41 reads as two U+FFFD and then "A".
    text.remove_prefix(following);
    return character;
}

std::string_view Skip(std::string_view text, int characters)
{
    for (; characters > 0 && !text.empty(); --characters)
        TakeCharacter(text);
    return text;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        // Has to leave before the step below: npos + 1 wraps to 0, and the loop would not end.
        if (end == std::string_view::npos)
            return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view Space = " \t\r\n\v\f";
    text.remove_prefix(std::min(text.find_first_not_of(Space), text.size()));
    // For blank text the search gives npos, and npos + 1 is 0, so the result is empty.
    return text.substr(0, text.find_last_not_of(Space) + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty `from` would match at 0 forever, so it replaces nothing. Inserted text is not
    // searched again.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string ToLower(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::optional<int> ParseInt(std::string_view text)
{
    return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    return ParseNumber<float>(text);
}

std::u32string Utf8::Decode(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string Utf8::Encode(std::u32string_view characters)
{
    constexpr unsigned char Leads[] = {0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (char32_t character : characters) {
        if (character > 0x10FFFF)
            character = Replacement;
        // Each threshold passed adds a byte: 0x20AC passes two, so it becomes a lead and two more.
        int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        text += char(Leads[following] | character >> 6 * following);
        while (following-- > 0)
            text += char(0x80 | (character >> 6 * following & 0x3F));
    }
    return text;
}

int Utf8::Length(std::string_view text)
{
    int length = 0;
    for (; !text.empty(); ++length)
        TakeCharacter(text);
    return length;
}

std::string Utf8::Substring(std::string_view text, int start, int count)
{
    text = Skip(text, start);
    // The bytes to keep are those that skipping `count` characters removes. A negative start or
    // count acts as 0.
    return std::string(text.substr(0, text.size() - Skip(text, count).size()));
}

} // namespace Engine
