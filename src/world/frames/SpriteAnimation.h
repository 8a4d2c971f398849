#pragma once

#include "world/frames/FrameAnimation.h"

namespace Engine {
class Image;
class SpriteRenderer;
} // namespace Engine

namespace Client {

// Plays on the sprite renderer of its object.
class SpriteAnimation : public FrameAnimation {
public:
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) override;
    // The size of the first sprite shown, around the object's position.
    Engine::Bounds GetBounds() const override;

    void Awake() override;

private:
    Vector2 m_Size{0};
    Engine::Ref<Engine::SpriteRenderer> m_Renderer;
};

// Plays on the interface image of its object.
class ImageAnimation : public FrameAnimation {
public:
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) override;
    Engine::Bounds GetBounds() const override { return {}; }

    void Awake() override;

private:
    Engine::Ref<Engine::Image> m_Image;
};

} // namespace Client
