#include "ui/controls/GuiTexture.h"

#include "engine/services/bundles/Bundle.h"
#include "framework/resources/ResourceManager.h"

#include <stdexcept>

namespace Gui {

std::string GuiTexture::Atlas() const
{
    return m_Atlas ? m_Atlas->Name() : "";
}

void GuiTexture::SetAtlas(const std::string& bundleName)
{
    m_Atlas = Framework::ResourceManager::Instance().LoadAssetBundle(bundleName);
}

std::string GuiTexture::SpriteName() const
{
    return GetTexture() ? GetTexture()->Name() : "";
}

void GuiTexture::SetSpriteName(const std::string& name)
{
    if (!name.empty() && !m_Atlas)
        throw std::logic_error("No atlas to load the texture \"" + name + "\" from");
    SetTexture(name.empty() ? nullptr : m_Atlas->Load<Engine::Texture>(name));
}

void GuiTextureButton::FireOnClick(ClickHandler handler, std::any userData)
{
    m_Listener = m_Button->onClick.Connect([this, handler = std::move(handler), userData = std::move(userData)] {
        const auto keepAlive = weak_from_this().lock();
        if (handler)
            handler(this, userData);
    });
}

void GuiTextureButton::OnDispose(bool /*disposing*/)
{
    if (m_Button)
        m_Button->onClick.Clear();
}

} // namespace Gui
