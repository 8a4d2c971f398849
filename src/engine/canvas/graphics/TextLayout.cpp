/*
 * Turns text into coloured characters with advances and cuts them into lines. Measure comes first
 * and fills the characters; Wrap can then run again for any width, as it replaces only the lines.
 * After a new Measure the old lines remain until the next Wrap. A line is a half-open range of
 * character indices, and line breaks and trimmed spaces fall between the ranges.
 */
#include "engine/canvas/graphics/TextLayout.h"

#include "engine/core/text/Strings.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr std::string_view OpenTag = "<color=";
constexpr std::string_view CloseTag = "</color>";

// Room for the rounding in a rectangle that was sized to its text.
constexpr float WidthTolerance = 0.001f;

std::optional<Color> ParseColor(std::string_view name)
{
    constexpr std::pair<std::string_view, Color> Named[] = {
        {"red", Color::Red},   {"green", Color::Green}, {"blue", Color::Blue},   {"yellow", Color::Yellow},
        {"cyan", Color::Cyan}, {"white", Color::White}, {"black", Color::Black}, {"gray", Color::Gray}};
    for (const auto& [known, color] : Named)
        if (EqualsIgnoreCase(name, known))
            return color;
    // No colour from here either means that the tag is shown as plain text.
    return Color::Parse(name);
}

bool IsIdeographic(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after)
{
    constexpr std::u32string_view NeverFirst = U" ,.!?:;%)]，。！？：；、％）】》」』”’…";
    constexpr std::u32string_view NeverLast = U"([（【《「『“‘";
    // These bans win over the rules below. A space is in NeverFirst, so a break comes after a
    // whole run of spaces, where Wrap can trim them.
    if (NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos)
        return false;
    // "well-known" may break after the hyphen, but "-5" and "10-20" stay whole.
    const bool endsHyphenatedWord = before == U'-' && (after < U'0' || after > U'9');
    return before == U' ' || endsHyphenatedWord || IsIdeographic(before) || IsIdeographic(after);
}

} // namespace

void TextLayout::Measure(std::string_view text, bool isRich, const Font& font, FontStyle style)
{
    Parse(text, isRich);
    for (std::size_t i = 0; i < m_Characters.size(); ++i) {
        Character& character = m_Characters[i];
        // A line break keeps an advance of 0.
        if (character.code == U'\n')
            continue;
        character.advance = font.Advance(character.code, 1, style);
        if (i + 1 < m_Characters.size())
            character.advance += font.Kerning(character.code, m_Characters[i + 1].code, 1);
    }
}

// Whatever is not a well-formed tag stays in the text.
void TextLayout::Parse(std::string_view text, bool isRich)
{
    m_Characters.clear();
    std::vector<Color> colors;
    while (!text.empty()) {
        // A closing tag with no open colour falls through and stays in the text.
        if (isRich && text.starts_with(CloseTag) && !colors.empty()) {
            colors.pop_back();
            text.remove_prefix(CloseTag.size());
            continue;
        }
        if (const std::size_t end = isRich && text.starts_with(OpenTag) ? text.find('>') : text.npos;
            end != text.npos) {
            if (const auto color = ParseColor(text.substr(OpenTag.size(), end - OpenTag.size()))) {
                colors.push_back(*color);
                text.remove_prefix(end + 1);
                continue;
            }
        }
        // The search starts at 1, so a run holds at least one character and the loop moves on even
        // when a stray "<" comes first.
        const std::string_view run = text.substr(0, text.find('<', 1));
        // Dropping the carriage return makes a Windows line ending count as one break.
        for (const char32_t code : Utf8::Decode(run))
            if (code != U'\r')
                m_Characters.push_back(
                    {code == U'\t' ? U' ' : code, colors.empty() ? std::nullopt : std::optional(colors.back())});
        text.remove_prefix(run.size());
    }
}

void TextLayout::Wrap(float maxWidth)
{
    m_Lines.clear();
    m_SplitsAWord = false;
    for (std::size_t begin = 0; begin < m_Characters.size();) {
        const std::size_t end = FindLineEnd(begin, maxWidth + WidthTolerance);
        const bool isLast = end == m_Characters.size();
        Line& line = m_Lines.emplace_back(Line{begin, end, 0});
        // Spaces before a break would shift right-aligned or centred lines. The last line keeps
        // its own, and they count towards its width.
        while (!isLast && line.end > begin && m_Characters[line.end - 1].code == U' ')
            --line.end;
        for (std::size_t i = begin; i < line.end; ++i)
            line.width += m_Characters[i].advance;
        // Steps over the line break itself. "a\n\nb" gives three lines with an empty one in the
        // middle, while "a\n" gives just one.
        begin = !isLast && m_Characters[end].code == U'\n' ? end + 1 : end;
    }
}

std::size_t TextLayout::FindLineEnd(std::size_t begin, float maxWidth)
{
    std::size_t lastBreak = begin;
    float width = 0;
    for (std::size_t i = begin; i < m_Characters.size(); ++i) {
        const Character& character = m_Characters[i];
        if (character.code == U'\n')
            return i;
        // Noted before the width test, so that the character that overflows can itself begin the
        // next line.
        if (i > begin && MayBreakBetween(m_Characters[i - 1].code, character.code))
            lastBreak = i;
        width += character.advance;
        // The first character is accepted at any width, or Wrap would never advance. Spaces may
        // overhang, since they are trimmed.
        if (width > maxWidth && i > begin && character.code != U' ') {
            // With advances of 1 and room for 5, "abc defgh" breaks at index 4, after the space;
            // "abcdefg" has no break, so it is split at 5.
            m_SplitsAWord |= lastBreak == begin;
            return lastBreak == begin ? i : lastBreak;
        }
    }
    return m_Characters.size();
}

float TextLayout::Width() const
{
    return m_Lines.empty() ? 0 : std::ranges::max(m_Lines, {}, &Line::width).width;
}

} // namespace Engine
