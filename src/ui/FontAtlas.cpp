/*
 * Looks up interface fonts by position or by name in an atlas component that sits on the root of a
 * bundle's template. The overloads that take a bundle load its atlas first and then pass it to the
 * overload that searches. The default atlas is kept between calls and serves every lookup that
 * comes with a null one.
 */
#include "ui/FontAtlas.h"

#include "engine/canvas/graphics/Text.h"
#include "engine/core/RunLocal.h"
#include "engine/core/text/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "framework/resources/ResourceManager.h"

namespace Framework {

namespace {

// The bundle keeps the template, and with it the component, alive.
Engine::RunLocal<Engine::Ref<FontAtlas>> s_FontAtlasDefault;

} // namespace

// Loads on the first call and keeps the result. A failed load leaves the reference empty, so the
// next call tries again.
FontAtlas* FontAtlas::FontAtlasDefault()
{
    if (!*s_FontAtlasDefault)
        *s_FontAtlasDefault = LoadFontBundle("font", "font");
    return *s_FontAtlasDefault;
}

FontAtlas* FontAtlas::LoadFontBundle(const std::string& bundleName, const std::string& assetName)
{
    const auto asset = ResourceManager::Instance().LoadAsset<Engine::Template>(bundleName, assetName);
    return asset ? asset->Root().GetComponent<FontAtlas>() : nullptr;
}

FontAtlas::FontPtr FontAtlas::GetFont(int index, const FontAtlas* atlas)
{
    if (!atlas)
        atlas = FontAtlasDefault();
    // The size is taken as signed, so a negative index is compared correctly and gives null like
    // one past the end.
    return atlas && index >= 0 && index < std::ssize(atlas->m_FontList) ? atlas->m_FontList[index] : nullptr;
}

FontAtlas::FontPtr FontAtlas::GetFont(FontIndex index, const FontAtlas* atlas)
{
    return GetFont(static_cast<int>(index), atlas);
}

// A bundle that fails to load gives a null atlas, so the font then comes from the default atlas at
// the same index.
FontAtlas::FontPtr FontAtlas::GetFont(FontIndex index, const std::string& bundleName, const std::string& assetName)
{
    return GetFont(index, LoadFontBundle(bundleName, assetName));
}

FontAtlas::FontPtr FontAtlas::FindFont(const std::string& fontName, const FontAtlas* atlas)
{
    if (!atlas)
        atlas = FontAtlasDefault();
    // Empty slots are skipped, and the first match in list order wins.
    if (atlas)
        for (const FontPtr& font : atlas->m_FontList)
            if (font && Engine::EqualsIgnoreCase(font->Name(), fontName))
                return font;
    return nullptr;
}

FontAtlas::FontPtr FontAtlas::FindFont(const std::string& bundleName, const std::string& assetName,
                                       const std::string& fontName)
{
    return FindFont(fontName, LoadFontBundle(bundleName, assetName));
}

FontAtlas::FontPtr FontAtlas::FindFont(const std::string& atlasName, const std::string& fontName)
{
    return atlasName.empty() ? FindFont(fontName) : FindFont(atlasName, atlasName, fontName);
}

void FontAtlas::SetTextFontByName(Engine::Text* text, const std::string& bundleName, const std::string& assetName,
                                  const std::string& fontName)
{
    // Only a null text is skipped; a font that was not found is still passed on, as null.
    if (text)
        text->SetFont(FindFont(bundleName, assetName, fontName));
}

void FontAtlas::SetTextFontByName(Engine::Text* text, const std::string& bundleName, const std::string& assetName,
                                  FontIndex index)
{
    if (text)
        text->SetFont(GetFont(index, bundleName, assetName));
}

void FontAtlas::DescribeFields(Engine::FieldList& fields)
{
    fields("m_FontList", m_FontList);
}

} // namespace Framework
