#pragma once

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/widgets/Button.h"
#include "ui/controls/GuiControl.h"

#include <any>

namespace Engine {
class Bundle;
}

namespace Gui {

class GuiTexture : public GuiControl {
public:
    explicit GuiTexture(Engine::Transform* window) : GuiControl(window), m_RawImage(GetComponent<Engine::RawImage>()) {}

    Engine::RawImage* GetRawImage() const { return m_RawImage; }

    std::shared_ptr<Engine::Texture> GetTexture() const { return m_RawImage->GetTexture(); }
    void SetTexture(std::shared_ptr<Engine::Texture> texture) { m_RawImage->SetTexture(std::move(texture)); }
    Engine::Color GetColor() const { return m_RawImage->GetColor(); }
    void SetColor(Engine::Color color) { m_RawImage->SetColor(color); }
    void SetNativeSize() { m_RawImage->SetNativeSize(); }

    // The bundle that `SetSpriteName` loads from.
    std::string Atlas() const;
    void SetAtlas(const std::string& bundleName);
    std::string SpriteName() const;
    // An empty name clears the texture; any other throws until there is an atlas.
    void SetSpriteName(const std::string& name);

private:
    Engine::Ref<Engine::RawImage> m_RawImage;
    std::shared_ptr<Engine::Bundle> m_Atlas;
};

// A texture that can be clicked; it has no press effect.
class GuiTextureButton : public GuiTexture {
public:
    using ClickHandler = std::function<void(GuiTextureButton*, const std::any& userData)>;

    explicit GuiTextureButton(Engine::Transform* window) : GuiTexture(window), m_Button(GetComponent<Engine::Button>())
    {}

    Engine::Button* GetButton() const { return m_Button; }

    // Replaces the earlier handler.
    void FireOnClick(ClickHandler handler, std::any userData = {});
    void KillOnClick() { m_Listener.Disconnect(); }

protected:
    void OnDispose(bool disposing) override;

private:
    Engine::Ref<Engine::Button> m_Button;
    Engine::Connection m_Listener;
};

} // namespace Gui
