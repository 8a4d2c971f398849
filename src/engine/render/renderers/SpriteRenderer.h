#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/assets/Sprite.h"

namespace Engine {

// A sprite in the world, with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    bool FlipX() const { return m_FlipX; }
    void SetFlipX(bool flip) { m_FlipX = flip; }
    bool FlipY() const { return m_FlipY; }
    void SetFlipY(bool flip) { m_FlipY = flip; }

    // In world units; the sprite's own until one is set. A sprite with a border is sliced to it, any other stretched.
    Vector2 Size() const;
    void SetSize(Vector2 size) { m_Size = size; }

    // Around the sprite's whole frame, in the object's space and in the world.
    Rect LocalRect() const;
    Bounds GetBounds() const override;

    // "sprite", "color", "flipX", "flipY", "size".
    void DescribeFields(FieldList& fields) override;

private:
    void Submit(DrawList& list) override;
    Rect UnflippedRect() const;
    // -1 along a flipped axis, otherwise 1.
    Vector2 Mirror() const;

    std::shared_ptr<Sprite> m_Sprite;
    Color m_Color;
    std::optional<Vector2> m_Size;
    bool m_FlipX = false;
    bool m_FlipY = false;
    std::vector<Vertex> m_Slices; // kept for its memory
};

} // namespace Engine
