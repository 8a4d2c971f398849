#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Framework {

enum class Encoding { Utf8, Utf16LittleEndian, Utf16BigEndian, Utf32LittleEndian, Utf32BigEndian };

// Between the bytes of text files and the UTF-8 that the game works in.
namespace CodeUtility {

// The byte-order mark.
std::string_view GetPrefixByEncoding(Encoding encoding);
// `skip` is the length of the mark; without one it is 0, and the encoding `unmarked`.
Encoding GetEncodingFromBom(std::string_view bytes, std::size_t& skip, Encoding unmarked = Encoding::Utf8);

// The text after the mark.
std::string GetString(std::string_view bytes, Encoding unmarked = Encoding::Utf8);
// With the mark.
std::string GetBytes(std::string_view text, Encoding encoding);

// Lines end in "\n", "\r\n" or "\r"; a break after the last makes no further line.
std::vector<std::string> SplitLines(std::string_view text);

} // namespace CodeUtility

} // namespace Framework
