/*
 * Runs a particle system by hand and turns its particles into canvas quads. Initialize picks the
 * texture and works out the size of a frame of the sheet, Update moves the particles on and marks
 * the mesh as out of date, and OnPopulateMesh then builds a quad for each particle, with FrameOf
 * choosing its part of the texture. Without a particle system the component switches itself off.
 */
#include "world/images/UIParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace Client {

namespace {

constexpr const char* MainTextureUniform = "_MainTex";

// Null when there is no material, no such value, or a value that is not a texture.
std::shared_ptr<Engine::Texture> MaterialTextureOf(Engine::Renderer& renderer)
{
    if (!renderer.HasMaterial())
        return nullptr;
    const auto& values = renderer.GetMaterial().Values();
    const auto found = values.find(MainTextureUniform);
    const auto* texture =
        found == values.end() ? nullptr : std::get_if<std::shared_ptr<Engine::Texture>>(&found->second);
    return texture ? *texture : nullptr;
}

} // namespace

void UIParticleSystem::Awake()
{
    if (!Initialize())
        SetEnabled(false);
}

bool UIParticleSystem::Initialize()
{
    _particleSystem = GetComponent<Engine::ParticleSystem>();
    if (!_particleSystem)
        return false;
    _particleSystem->SetHidden(true);

    const Engine::ParticleSettings& settings = _particleSystem->Settings();
    // A texture in the material replaces the one from the fields.
    if (auto texture = MaterialTextureOf(*_particleSystem))
        particleTexture = std::move(texture);
    if (!particleSprite && !settings.sprite.items.empty())
        particleSprite = settings.sprite.items.front();
    // A texture is used whole, while a sprite may be just a part of its texture, so frames are cut
    // from that part.
    _uv = particleTexture || !particleSprite ? Engine::Rect{0, 0, 1, 1} : particleSprite->Uv();

    // Tiles of 4 by 2 make 8 frames of 0.25 by 0.5. A single tile counts as 0, which tells FrameOf
    // that there is no sheet.
    const int frames = Engine::ToInt(settings.tiles.x) * Engine::ToInt(settings.tiles.y);
    _textureSheetAnimationFrames = frames > 1 ? frames : 0;
    _textureSheedAnimationFrameSize = frames > 1 ? 1.f / settings.tiles : Vector2(0);
    return true;
}

const Engine::Texture* UIParticleSystem::MainTexture() const
{
    if (particleTexture)
        return particleTexture.get();
    return particleSprite ? particleSprite->GetTexture().get() : nullptr;
}

void UIParticleSystem::Update()
{
    if (_particleSystem)
        _particleSystem->Simulate(Engine::Time::UnscaledDeltaTime());
    SetVerticesDirty();
}

// Rows count from the bottom.
Engine::Rect UIParticleSystem::FrameOf(const Engine::Particle& particle) const
{
    if (_textureSheetAnimationFrames == 0)
        return _uv;
    const Engine::ParticleSettings& settings = _particleSystem->Settings();
    const int across = Engine::ToInt(settings.tiles.x);
    const float age = 1 - particle.remainingLifetime / particle.startLifetime;
    // With 2 cycles, a particle at 0.75 of its life is at 1.5 cycles, so halfway through its
    // second.
    const double progress = glm::fract(age * static_cast<float>(settings.cycles));

    // Halfway through a 4 by 2 sheet is frame 4. With row 1 chosen, it is 2 + 4 = 6, which is
    // column 2 of row 1.
    int frame = settings.row < 0 ? Engine::FloorToInt(progress * _textureSheetAnimationFrames)
                                 : Engine::FloorToInt(progress * across) + settings.row * across;
    frame %= _textureSheetAnimationFrames;
    const Vector2 size = _textureSheedAnimationFrameSize * _uv.Size();
    const Vector2 corner = _uv.Min() + Vector2(frame % across, frame / across) * size;
    return Engine::Rect::FromCorners(corner, corner + size);
}

void UIParticleSystem::OnPopulateMesh(Engine::CanvasMesh& mesh)
{
    if (!_particleSystem || !GetSceneObject()->ActiveInHierarchy())
        return;
    const bool isInWorld = _particleSystem->Settings().worldSpace;
    // In the world a particle's size counts in world units too.
    const float unit = isInWorld ? GetTransform()->LossyScale().x : 1;
    for (const Engine::Particle& particle : _particleSystem->GetParticles()) {
        const Vector2 centre = isInWorld ? GetTransform()->InverseTransformPoint(particle.position) : particle.position;
        // At a world scale of 0.01, a particle of size 2 is 200 canvas units wide, so half is 100.
        const Vector2 half(particle.size / unit / 2);
        const Quaternion turn = Engine::RotationZ(particle.rotation);

        Engine::Quad quad = Engine::MakeQuad(Engine::Rect::FromCorners(-half, half), FrameOf(particle), particle.color);
        // The corners turn around zero first and move to the centre after, so the square spins in
        // place.
        for (Engine::Vertex& vertex : quad)
            vertex.position = Vector3(centre, 0) + turn * vertex.position;
        mesh.AddQuad(quad);
    }
}

void UIParticleSystem::DescribeFields(Engine::FieldList& fields)
{
    Graphic::DescribeFields(fields);
    fields("particleTexture", particleTexture)("particleSprite", particleSprite);
}

} // namespace Client
