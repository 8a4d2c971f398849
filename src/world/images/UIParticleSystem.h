#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/particles/ParticleSystem.h"

namespace Client {

// Draws the particles of the system beside it as squares of the canvas, so that they fade with their group. They run
// on the unscaled clock.
class UIParticleSystem : public Engine::Graphic {
public:
    UIParticleSystem() { m_RaycastTarget = false; }

    // False when there is no particle system.
    bool Initialize();

    const Engine::Texture* MainTexture() const override;
    void Awake() override;
    void Update() override;
    void DescribeFields(Engine::FieldList& fields) override;

protected:
    void OnPopulateMesh(Engine::CanvasMesh& mesh) override;

private:
    Engine::Rect FrameOf(const Engine::Particle& particle) const;

    // The texture comes first. Without either, the particles show the system's own sprite.
    std::shared_ptr<Engine::Texture> particleTexture;
    std::shared_ptr<Engine::Sprite> particleSprite;
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    Engine::Rect _uv;
    int _textureSheetAnimationFrames = 0;
    Vector2 _textureSheedAnimationFrameSize{0}; // as a share of `_uv`
};

} // namespace Client
