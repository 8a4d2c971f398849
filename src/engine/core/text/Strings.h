#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// n separators give n + 1 pieces, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Case means ASCII case.
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// A decimal number with an optional sign and white space around it; nothing when it is out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// Texts are UTF-8 and their lengths count characters. A malformed byte reads as U+FFFD.
namespace Utf8 {
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
int Length(std::string_view text);
// `count` characters from character `start`, or as many as there are.
std::string Substring(std::string_view text, int start, int count);
} // namespace Utf8

} // namespace Engine
