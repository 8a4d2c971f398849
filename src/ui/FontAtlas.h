#pragma once

#include "engine/scene/Component.h"
#include "ui/FontIndex.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Font;
class Text;
} // namespace Engine

namespace Framework {

// The fonts of the interface, held by a template. A null atlas stands for the default one; a lookup that fails gives
// null.
class FontAtlas : public Engine::Behaviour {
public:
    using FontPtr = std::shared_ptr<Engine::Font>;

    static FontAtlas* FontAtlasDefault();
    static FontAtlas* LoadFontBundle(const std::string& bundleName, const std::string& assetName);

    static FontPtr GetFont(int index, const FontAtlas* atlas = nullptr);
    static FontPtr GetFont(FontIndex index, const FontAtlas* atlas = nullptr);
    static FontPtr GetFont(FontIndex index, const std::string& bundleName, const std::string& assetName);

    // Case does not matter.
    static FontPtr FindFont(const std::string& fontName, const FontAtlas* atlas = nullptr);
    static FontPtr FindFont(const std::string& bundleName, const std::string& assetName, const std::string& fontName);
    // `atlasName` names both the bundle and its asset; empty means the default atlas.
    static FontPtr FindFont(const std::string& atlasName, const std::string& fontName);

    static void SetTextFontByName(Engine::Text* text, const std::string& bundleName, const std::string& assetName,
                                  const std::string& fontName);
    static void SetTextFontByName(Engine::Text* text, const std::string& bundleName, const std::string& assetName,
                                  FontIndex index);

    void DescribeFields(Engine::FieldList& fields) override;

private:
    std::vector<FontPtr> m_FontList;
};

} // namespace Framework
