/*
 * Draws a sprite about its pivot, either at its own size as one trimmed quad or at a set size as
 * slices. Areas are worked out unflipped and then multiplied by Mirror, so a flip turns the
 * picture about the pivot. Bounds use the whole frame, not the trimmed part.
 */
#include "engine/render/renderers/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

constexpr float WorldPerUnit = 1 / Sprite::UnitsPerWorldUnit;

Rect Scaled(const Rect& area, Vector2 scale)
{
    return {area.x * scale.x, area.y * scale.y, area.width * scale.x, area.height * scale.y};
}

Rect InWorldUnits(const Rect& area)
{
    constexpr float Units = Sprite::UnitsPerWorldUnit;
    return {area.x / Units, area.y / Units, area.width / Units, area.height / Units};
}

} // namespace

Vector2 SpriteRenderer::Size() const
{
    return m_Size.value_or(m_Sprite ? m_Sprite->Size() / Sprite::UnitsPerWorldUnit : Vector2(0));
}

Vector2 SpriteRenderer::Mirror() const
{
    return {m_FlipX ? -1 : 1, m_FlipY ? -1 : 1};
}

Rect SpriteRenderer::UnflippedRect() const
{
    if (!m_Sprite)
        return Rect::FromCorners(Size() / -2.f, Size() / 2.f);
    if (!m_Size)
        return InWorldUnits(m_Sprite->Frame());
    // Keeps the pivot at the same share of the area: a 16 wide frame starting at -8, set to a
    // width of 4, starts at -2.
    const Vector2 min = m_Sprite->Frame().Min() / m_Sprite->Size() * *m_Size;
    return {min.x, min.y, m_Size->x, m_Size->y};
}

Rect SpriteRenderer::LocalRect() const
{
    const Rect area = Scaled(UnflippedRect(), Mirror());
    // A flip makes the width negative, so the corners are sorted again: 1 to 4 becomes -4 to -1.
    return Rect::FromCorners(glm::min(area.Min(), area.Max()), glm::max(area.Min(), area.Max()));
}

Bounds SpriteRenderer::GetBounds() const
{
    const Rect area = LocalRect();
    return GetTransform()->LocalToWorld().Box({{area.Center(), 0}, {area.Size(), 0}});
}

void SpriteRenderer::Submit(DrawList& list)
{
    if (!m_Sprite)
        return;
    const Texture* texture = m_Sprite->GetTexture().get();
    const Color32 color = Color32::From(m_Color);
    if (!m_Size) {
        list.AddQuad(texture, Scaled(m_Sprite->Trimmed(), Mirror() * WorldPerUnit), m_Sprite->Uv(), color);
        return;
    }
    m_Slices.clear();
    m_Sprite->AppendSliced(m_Slices, UnflippedRect(), color, WorldPerUnit);
    // Mirrored only after slicing, so that the borders are laid out on the unflipped area.
    for (Vertex& vertex : m_Slices)
        vertex.position *= Vector3(Mirror(), 1);
    list.AddQuads(texture, m_Slices);
}

void SpriteRenderer::DescribeFields(FieldList& fields)
{
    Renderer::DescribeFields(fields);
    fields("sprite", m_Sprite)("color", m_Color)("flipX", m_FlipX)("flipY", m_FlipY)("size", m_Size);
}

} // namespace Engine
