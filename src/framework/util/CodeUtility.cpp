/*
 * Converts between the bytes of text files and UTF-8, and cuts text into lines. GetString and
 * GetBytes mirror each other: one builds units from bytes and joins surrogate pairs, the other
 * splits characters into surrogates and writes bytes. Both take the width and byte order of a unit
 * from the same two helpers, so a change there affects reading and writing together. UTF-8 skips
 * these steps, and its bytes pass through unchecked.
 */
#include "framework/util/CodeUtility.h"

#include "engine/core/text/Strings.h"

#include <algorithm>

namespace Framework::CodeUtility {

using namespace std::string_view_literals;
using enum Encoding;

namespace {

// UTF-16 writes a character beyond the first plane as two surrogates of 10 bits each.
constexpr char32_t FirstSupplementary = 0x10000;
constexpr char32_t HighSurrogate = 0xd800;
constexpr char32_t LowSurrogate = 0xdc00;
constexpr int SurrogateBits = 10;
constexpr char32_t SurrogateMask = (1 << SurrogateBits) - 1;

// Gives 4 for UTF-8 as well, so callers must deal with UTF-8 before they ask.
std::size_t UnitSize(Encoding encoding)
{
    return encoding == Utf16LittleEndian || encoding == Utf16BigEndian ? 2 : 4;
}

// How far the `index`th byte of a unit is shifted.
std::size_t Shift(Encoding encoding, std::size_t index)
{
    const bool isBigEndian = encoding == Utf16BigEndian || encoding == Utf32BigEndian;
    // For the two bytes of a UTF-16 unit this gives 8 and 0 in big-endian order, 0 and 8 in
    // little-endian.
    return 8 * (isBigEndian ? UnitSize(encoding) - 1 - index : index);
}

} // namespace

std::string_view GetPrefixByEncoding(Encoding encoding)
{
    // The sv suffix keeps the zero bytes inside the marks. Built from a plain pointer, the
    // big-endian UTF-32 mark would end at its first zero and be empty, and every text starts with
    // an empty mark.
    switch (encoding) {
    case Utf8: return "\xef\xbb\xbf"sv;
    case Utf16LittleEndian: return "\xff\xfe"sv;
    case Utf16BigEndian: return "\xfe\xff"sv;
    case Utf32LittleEndian: return "\xff\xfe\0\0"sv;
    case Utf32BigEndian: return "\0\0\xfe\xff"sv;
    }
    return {};
}

Encoding GetEncodingFromBom(std::string_view bytes, std::size_t& skip, Encoding unmarked)
{
    // The longer marks first: that of UTF-32 begins like that of UTF-16.
    for (const Encoding encoding : {Utf32LittleEndian, Utf32BigEndian, Utf8, Utf16LittleEndian, Utf16BigEndian}) {
        if (const auto mark = GetPrefixByEncoding(encoding); bytes.starts_with(mark)) {
            skip = mark.size();
            return encoding;
        }
    }
    skip = 0;
    return unmarked;
}

std::string GetString(std::string_view bytes, Encoding unmarked)
{
    std::size_t skip = 0;
    const Encoding encoding = GetEncodingFromBom(bytes, skip, unmarked);
    bytes.remove_prefix(skip);
    if (encoding == Utf8)
        return std::string(bytes);

    std::u32string characters;
    // Bytes at the end that do not fill a unit are dropped: five bytes of UTF-16 give two units.
    for (const std::size_t size = UnitSize(encoding); bytes.size() >= size; bytes.remove_prefix(size)) {
        char32_t unit = 0;
        // The cast to unsigned char stops bytes from 0x80 up from being sign-extended into the
        // higher bits of the unit.
        for (std::size_t i = 0; i < size; ++i)
            unit |= char32_t{static_cast<unsigned char>(bytes[i])} << Shift(encoding, i);
        // Clearing the low 10 bits leaves the base of the surrogate range. After 0xd83d, the unit
        // 0xde00 ends a pair: 0x10000 + (0x3d << 10) + 0x200 = 0x1f600, which replaces the stored
        // first half. A surrogate without its partner stays as a character of its own.
        const bool endsPair = (unit & ~SurrogateMask) == LowSurrogate && !characters.empty() &&
                              (characters.back() & ~SurrogateMask) == HighSurrogate;
        if (endsPair)
            characters.back() =
                FirstSupplementary + ((characters.back() & SurrogateMask) << SurrogateBits) + (unit & SurrogateMask);
        else
            characters.push_back(unit);
    }
    return Engine::Utf8::Encode(characters);
}

std::string GetBytes(std::string_view text, Encoding encoding)
{
    std::string bytes(GetPrefixByEncoding(encoding));
    if (encoding == Utf8)
        return bytes.append(text);

    const auto append = [&](char32_t unit) {
        for (std::size_t i = 0; i < UnitSize(encoding); ++i)
            bytes.push_back(static_cast<char>(unit >> Shift(encoding, i)));
    };
    for (const char32_t character : Engine::Utf8::Decode(text)) {
        // The way back: 0x1f600 - 0x10000 = 0xf600, whose upper bits 0x3d give 0xd83d and whose
        // lower 10 bits 0x200 give 0xde00. The low half needs no subtraction, as 0x10000 has no
        // bits there.
        if (UnitSize(encoding) == 2 && character >= FirstSupplementary) {
            append(HighSurrogate | (character - FirstSupplementary) >> SurrogateBits);
            append(LowSurrogate | (character & SurrogateMask));
        } else {
            append(character);
        }
    }
    return bytes;
}

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const auto end = std::ranges::find_if(text, [](char c) { return c == '\r' || c == '\n'; });
        // The new line's own length is what is cut from the text; the break after it goes next,
        // with "\r\n" counted as one. Blank lines are kept: "a\r\n\nb" gives "a", "" and "b".
        text.remove_prefix(lines.emplace_back(text.begin(), end).size());
        if (!text.empty())
            text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
    }
    return lines;
}

} // namespace Framework::CodeUtility
