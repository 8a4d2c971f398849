/*
 * Declares the controls that show a picture. GuiImage passes its drawing settings straight to the
 * Image found on its element when it was constructed, so those calls need an element that carries
 * one. GuiAnimation adds only storage for sprite sequences and plays nothing itself.
 */
#pragma once

#include "engine/canvas/graphics/Image.h"
#include "ui/controls/GuiControl.h"

#include <vector>

namespace Engine {
class Bundle;
}

namespace Gui {

class GuiImage : public GuiControl {
public:
    explicit GuiImage(Engine::Transform* window);

    Engine::Image* GetImage() const { return m_Image; }

    std::shared_ptr<Engine::Sprite> GetSprite() const { return m_Image->GetSprite(); }
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) { m_Image->SetSprite(std::move(sprite)); }
    void SetSprite(const std::string& atlasName, const std::string& spriteName);
    Engine::Color GetColor() const { return m_Image->GetColor(); }
    void SetColor(Engine::Color color) { m_Image->SetColor(color); }
    float FillAmount() const { return m_Image->FillAmount(); }
    void SetFillAmount(float amount) { m_Image->SetFillAmount(amount); }
    void SetNativeSize() { m_Image->SetNativeSize(); }

    // The bundle that `SetSpriteName` loads from.
    std::string Atlas() const;
    void SetAtlas(const std::string& bundleName);
    std::string SpriteName() const;
    // An empty name clears the sprite; any other does nothing until there is an atlas.
    void SetSpriteName(const std::string& name);

    void SetRaycastTarget(bool isTarget) override { m_Image->SetRaycastTarget(isTarget); }
    bool GetRaycastTarget() const override { return m_Image->RaycastTarget(); }

private:
    Engine::Ref<Engine::Image> m_Image;
    // Null until SetAtlas is called; shared, so the bundle object lives at least as long as this
    // control uses it.
    std::shared_ptr<Engine::Bundle> m_Atlas;
};

// An image with named sequences of sprites.
class GuiAnimation : public GuiImage {
public:
    struct Clip {
        std::string name;
        // Shared ownership keeps the frames alive even while the image shows another sprite.
        std::vector<std::shared_ptr<Engine::Sprite>> frame;
    };

    using GuiImage::GuiImage;

    // Callers edit the list itself. Adding a clip may move the others, so references to a Clip
    // should not be held across it.
    std::vector<Clip>& ClipList() { return m_ClipList; }

private:
    std::vector<Clip> m_ClipList;
};

} // namespace Gui
