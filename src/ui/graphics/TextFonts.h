#pragma once

#include "engine/canvas/graphics/Text.h"

#include <string>

// Two ways for a text to name a font of a font atlas. An empty atlas name is the default atlas.
namespace Gui {

class TextExtend : public Engine::Text {
public:
    const std::string& FontName() const { return m_FontName; }
    void SetFontName(std::string name) { m_FontName = std::move(name); }

    void LoadFont(const std::string& atlasName = {});
    // Takes the name of the font that it has.
    void ResetFont();

    void DescribeFields(Engine::FieldList& fields) override;

private:
    std::string m_FontName;
};

// Stands beside a text. Opening a panel loads the fonts of all that it holds.
class TextHelper : public Engine::Behaviour {
public:
    void SetFontName(std::string name) { m_FontName = std::move(name); }
    void LoadFont(const std::string& atlasName = {});

    void DescribeFields(Engine::FieldList& fields) override;

private:
    std::string m_FontName;
};

} // namespace Gui
