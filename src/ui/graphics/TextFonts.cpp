/*
 * Looks up a font by atlas and stored font name and hands it to a text, which is the object itself
 * for TextExtend and a neighbouring component for TextHelper. Setting the name alone changes no
 * font; LoadFont must follow.
 */
#include "ui/graphics/TextFonts.h"

#include "engine/scene/Fields.h"
#include "ui/FontAtlas.h"

namespace Gui {

void TextExtend::LoadFont(const std::string& atlasName)
{
    SetFont(Framework::FontAtlas::FindFont(atlasName, m_FontName));
}

void TextExtend::ResetFont()
{
    // Without a font the stored name stays as it was.
    if (GetFont())
        m_FontName = GetFont()->Name();
}

void TextExtend::DescribeFields(Engine::FieldList& fields)
{
    Text::DescribeFields(fields);
    fields("m_FontName", m_FontName);
}

void TextHelper::LoadFont(const std::string& atlasName)
{
    if (auto* text = GetComponent<Engine::Text>())
        text->SetFont(Framework::FontAtlas::FindFont(atlasName, m_FontName));
}

void TextHelper::DescribeFields(Engine::FieldList& fields)
{
    fields("m_FontName", m_FontName);
}

} // namespace Gui
