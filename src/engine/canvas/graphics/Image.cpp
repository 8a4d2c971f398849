/*
 * Builds the meshes of images, whole or partly filled. `OnPopulateMesh` first makes the full
 * picture as quads, plain, stretched or sliced; a partial fill then cuts these against half planes
 * and puts triangles in their place. Bars need one cut, sweeps one or two wedges of two cuts each.
 * Texture coordinates are cut along with the positions, so a fill uncovers the picture instead of
 * squeezing it.
 */
#include "engine/canvas/graphics/Image.h"

#include "engine/scene/Fields.h"

#include <cmath>

namespace Engine {

namespace {

// The side of a line that `inward` points to.
struct HalfPlane {
    Vector2 point;
    Vector2 inward;

    // Positive inside, zero on the line, negative outside. It is a distance only while `inward`
    // has length 1.
    float Depth(const Vertex& vertex) const { return glm::dot(Vector2(vertex.position) - point, inward); }
};

// Walks the edges in order, keeping inner corners and adding a point where an edge crosses the
// line. A convex polygon stays convex, and an empty one stays empty.
std::vector<Vertex> Clip(const std::vector<Vertex>& polygon, const HalfPlane& plane)
{
    std::vector<Vertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = plane.Depth(from);
        const float toDepth = plane.Depth(to);
        if (fromDepth >= 0)
            kept.push_back(from);
        // A corner right on the line gives a product of 0, so it isn't added twice.
        if (fromDepth * toDepth < 0) {
            // The share of the edge before the crossing: depths of 3 and -1 give 3 / 4.
            const float t = fromDepth / (fromDepth - toDepth);
            kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), from.color});
        }
    }
    return kept;
}

// Adds what lies inside all the planes.
void AddClipped(CanvasMesh& mesh, std::span<const Vertex> quads, std::initializer_list<HalfPlane> planes)
{
    // Takes four vertices at a time, so their number must be a multiple of four.
    for (; !quads.empty(); quads = quads.subspan(4)) {
        std::vector<Vertex> polygon(quads.begin(), quads.begin() + 4);
        for (const HalfPlane& plane : planes)
            polygon = Clip(polygon, plane);
        if (polygon.size() < 3)
            continue;
        const int first = static_cast<int>(mesh.vertices.size());
        mesh.vertices.insert(mesh.vertices.end(), polygon.begin(), polygon.end());
        // A fan around the first corner, which works because the polygon is convex. Five corners
        // from index 8 give (8, 9, 10), (8, 10, 11) and (8, 11, 12).
        for (int last = first + 2; last < std::ssize(mesh.vertices); ++last)
            mesh.AddTriangle(first, last - 1, last);
    }
}

void AddBar(CanvasMesh& mesh, std::span<const Vertex> quads, const Rect& area, Vector2 growth, float amount)
{
    // `growth` points the way the bar grows. For an area from x = 0 to 200 and an amount of 0.25,
    // (1, 0) puts the line at 100 - 50 = 50 and keeps what is left of it; (-1, 0) puts it at 150
    // and keeps what is right of it.
    AddClipped(mesh, quads, {{area.Center() + growth * area.Size() * (amount - 0.5f), -growth}});
}

// `turn` is 1 for clockwise and -1 for the other way. A wedge is convex only up to half a circle.
void AddSweep(CanvasMesh& mesh, std::span<const Vertex> quads, Vector2 centre, float turn, float amount)
{
    // The direction in which the hand moves after that share of a turn, starting at the top:
    // clockwise, (1, 0) at 0 and (0, -1) at a quarter.
    const auto tangent = [turn](float share) {
        return Vector2(turn * std::cos(2 * Pi * share), -std::sin(2 * Pi * share));
    };
    // The first wedge covers up to half a turn, the second the rest. Clockwise at 0.75, these are
    // the right half and the lower left quarter.
    AddClipped(mesh, quads, {{centre, tangent(0)}, {centre, -tangent(std::min(amount, 0.5f))}});
    if (amount > 0.5f)
        AddClipped(mesh, quads, {{centre, -tangent(0)}, {centre, -tangent(amount)}});
}

Rect FitInside(const Rect& area, Vector2 proportions)
{
    // The smaller scale wins, so that both sides fit: 50 by 50 in an area of 200 by 100 is scaled
    // by 2, to 100 by 100 in the middle.
    const Vector2 half = proportions * std::min(area.width / proportions.x, area.height / proportions.y) / 2.f;
    return Rect::FromCorners(area.Center() - half, area.Center() + half);
}

} // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite)
{
    if (sprite != m_Sprite) {
        m_Sprite = std::move(sprite);
        // The preferred size comes from `m_Sprite`, so layouts must hear of it. The override
        // sprite has no part in that size and needs only a new mesh.
        SetAllDirty();
    }
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite)
{
    if (sprite != m_OverrideSprite) {
        m_OverrideSprite = std::move(sprite);
        SetVerticesDirty();
    }
}

void Image::SetFill(ImageFill fill)
{
    m_Fill = fill;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount)
{
    if (std::exchange(m_FillAmount, Clamp01(amount)) != m_FillAmount)
        SetVerticesDirty();
}

void Image::SetPreserveAspect(bool preserve)
{
    m_PreserveAspect = preserve;
    SetVerticesDirty();
}

void Image::SetNativeSize()
{
    if (m_Sprite)
        m_RectTransform->SetSize(m_Sprite->Size());
}

const Texture* Image::MainTexture() const
{
    return Shown() ? Shown()->GetTexture().get() : nullptr;
}

float Image::PreferredWidth()
{
    return m_Sprite ? m_Sprite->Size().x : 0;
}

float Image::PreferredHeight()
{
    return m_Sprite ? m_Sprite->Size().y : 0;
}

void Image::DescribeFields(FieldList& fields)
{
    Graphic::DescribeFields(fields);
    fields("sprite", m_Sprite)("fill", m_Fill)("fillAmount", m_FillAmount)("preserveAspect", m_PreserveAspect);
}

void Image::OnPopulateMesh(CanvasMesh& mesh)
{
    const Sprite* sprite = Shown();
    Rect area = m_RectTransform->GetRect();
    // Leaves the mesh empty, so nothing is drawn. The amount counts only when there is a fill.
    if (area.width <= 0 || area.height <= 0 || (m_Fill != ImageFill::None && m_FillAmount <= 0))
        return;
    if (sprite && m_PreserveAspect)
        area = FitInside(area, sprite->Size());

    const Color32 color = Color32::From(m_Color);
    if (!sprite)
        Graphic::OnPopulateMesh(mesh);
    else if (sprite->HasBorder())
        sprite->AppendSliced(mesh.vertices, area, color);
    else
        mesh.AddQuad(sprite->Stretched(area, color));
    if (m_Fill == ImageFill::None || m_FillAmount >= 1)
        return;

    // Moved out, because the cut pieces go into the same mesh, and once it has indices only
    // indexed triangles are drawn.
    const std::vector<Vertex> quads = std::exchange(mesh.vertices, {});
    switch (m_Fill) {
    case ImageFill::Left: return AddBar(mesh, quads, area, {1, 0}, m_FillAmount);
    case ImageFill::Right: return AddBar(mesh, quads, area, {-1, 0}, m_FillAmount);
    case ImageFill::Bottom: return AddBar(mesh, quads, area, {0, 1}, m_FillAmount);
    case ImageFill::Top: return AddBar(mesh, quads, area, {0, -1}, m_FillAmount);
    case ImageFill::Clockwise: return AddSweep(mesh, quads, area.Center(), 1, m_FillAmount);
    case ImageFill::CounterClockwise: return AddSweep(mesh, quads, area.Center(), -1, m_FillAmount);
    case ImageFill::None: return;
    }
}

// Leaves the rectangle as it is; `SetNativeSize` has to be called to match a new texture's size.
void RawImage::SetTexture(std::shared_ptr<Texture> texture)
{
    m_Texture = std::move(texture);
}

void RawImage::SetNativeSize()
{
    if (m_Texture)
        m_RectTransform->SetSize(m_Texture->Size());
}

void RawImage::DescribeFields(FieldList& fields)
{
    Graphic::DescribeFields(fields);
    fields("texture", m_Texture);
}

} // namespace Engine
