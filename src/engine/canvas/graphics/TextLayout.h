#pragma once

#include "engine/render/assets/Font.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

// A measured text and the lines that it breaks into. Lengths are in ems, so one measurement serves every size.
class TextLayout {
public:
    struct Character {
        char32_t code;
        std::optional<Color> color; // from a tag
        float advance = 0;          // with the kerning to the next one
    };

    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
    };

    void Measure(std::string_view text, bool isRich, const Font& font, FontStyle style);
    // Breaks at spaces, after hyphens and between Chinese characters; inside a word only when it is wider than a line.
    void Wrap(float maxWidth);

    const std::vector<Character>& Characters() const { return m_Characters; }
    const std::vector<Line>& Lines() const { return m_Lines; }
    float Width() const;
    bool SplitsAWord() const { return m_SplitsAWord; }

private:
    void Parse(std::string_view text, bool isRich);
    std::size_t FindLineEnd(std::size_t begin, float maxWidth);

    std::vector<Character> m_Characters;
    std::vector<Line> m_Lines;
    bool m_SplitsAWord = false;
};

} // namespace Engine
