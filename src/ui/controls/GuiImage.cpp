/*
 * Loads sprites by name for an image control: SetAtlas keeps a bundle, and SetSpriteName fetches
 * from it and puts the result on the image.
 */
#include "ui/controls/GuiImage.h"

#include "engine/services/bundles/Bundle.h"
#include "framework/resources/ResourceManager.h"

namespace Gui {

GuiImage::GuiImage(Engine::Transform* window) : GuiControl(window), m_Image(GetComponent<Engine::Image>()) {}

void GuiImage::SetSprite(const std::string& atlasName, const std::string& spriteName)
{
    // The atlas goes first, because the sprite is looked up in whichever bundle is current.
    SetAtlas(atlasName);
    SetSpriteName(spriteName);
}

std::string GuiImage::Atlas() const
{
    return m_Atlas ? m_Atlas->Name() : "";
}

void GuiImage::SetAtlas(const std::string& bundleName)
{
    m_Atlas = Framework::ResourceManager::Instance().LoadAssetBundle(bundleName);
}

std::string GuiImage::SpriteName() const
{
    return GetSprite() ? GetSprite()->Name() : "";
}

void GuiImage::SetSpriteName(const std::string& name)
{
    if (name.empty())
        SetSprite(nullptr);
    else if (m_Atlas)
        SetSprite(m_Atlas->Load<Engine::Sprite>(name));
}

} // namespace Gui
