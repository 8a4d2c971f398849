/*
 * Puts the frames chosen by FrameAnimation on a sprite renderer or on a canvas image. Awake must
 * have found the target first, since SetSprite drops sprites until then.
 */
#include "world/frames/SpriteAnimation.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/BoxCollider2D.h"

namespace Client {

void SpriteAnimation::Awake()
{
    m_Renderer = GetComponent<Engine::SpriteRenderer>();
}

void SpriteAnimation::SetSprite(std::shared_ptr<Engine::Sprite> sprite)
{
    if (!m_Renderer)
        return;
    m_Renderer->SetSprite(std::move(sprite));
    // The size is measured once, from the first sprite, so later frames of other sizes leave the
    // bounds alone.
    if (!m_Renderer->GetSprite() || m_Size != Vector2(0))
        return;

    // A collider already on the object decides the size; a new one is fitted to the sprite.
    auto* collider = GetComponent<Engine::BoxCollider2D>();
    if (!collider) {
        collider = GetSceneObject()->AddComponent<Engine::BoxCollider2D>();
        collider->SetOffset(m_Renderer->LocalRect().Center());
        collider->SetSize(m_Renderer->LocalRect().Size());
    }
    m_Size = collider->GetBounds().size;
}

Engine::Bounds SpriteAnimation::GetBounds() const
{
    return {{Vector2(GetTransform()->Position()), 0}, {m_Size, 0}};
}

void ImageAnimation::Awake()
{
    m_Image = GetSceneObject()->GetOrAddComponent<Engine::Image>();
}

void ImageAnimation::SetSprite(std::shared_ptr<Engine::Sprite> sprite)
{
    if (!m_Image)
        return;
    m_Image->SetSprite(std::move(sprite));
    if (UpdateNativeSize())
        m_Image->SetNativeSize();
}

} // namespace Client
