/*
 * Builds a disc or ring as a triangle mesh and accepts pointers only where the shape is.
 * OnPopulateMesh walks the angles, stores the rim points in the two outline vectors and emits
 * vertices in an order that AddDiscTriangles and AddRingTriangles rely on. IsRaycastLocationValid
 * later counts crossings of those same outlines, so mesh and hit area change together. Update
 * keeps the thickness within half the width.
 */
#include "ui/graphics/CircleImage.h"

#include "engine/scene/Fields.h"

#include <cmath>

namespace Gui {

namespace {

// More would not look any rounder.
constexpr int MostSegments = 1000;

// How many edges of the closed outline a ray from the point to the right crosses.
int CountCrossings(const std::vector<Vector2>& outline, Vector2 point)
{
    int crossings = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2& a = outline[i];
        const Vector2& b = outline[(i + 1) % outline.size()];
        // Counting only one end as inclusive makes a corner at exactly the point's height count
        // once. It also skips level edges, so the division below never has a zero divisor.
        if ((a.y <= point.y) != (b.y <= point.y))
            crossings += point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y);
    }
    return crossings;
}

} // namespace

bool CircleImage::IsRaycastLocationValid(Vector2 screenPoint, const Engine::Camera* camera)
{
    if (!OverrideSprite())
        return true;
    Mesh(); // the outlines come with it
    const Vector2 point = m_RectTransform->ScreenToLocal(screenPoint, camera);
    // An odd total is inside. In the hole of a ring the ray crosses both outlines once, which
    // gives 2 and no hit; a disc leaves the inner outline empty.
    return (CountCrossings(m_InnerVertices, point) + CountCrossings(m_OuterVertices, point)) % 2 == 1;
}

void CircleImage::DescribeFields(Engine::FieldList& fields)
{
    BaseImage::DescribeFields(fields);
    fields("fillPercent", m_FillPercent)("fill", m_Fill)("thickness", m_Thickness)("segements", m_Segments);
}

void CircleImage::Update()
{
    const float thickness = std::max(0.f, std::min(m_Thickness, m_RectTransform->Size().x / 2));
    // Marks the mesh only when the clamp changed the value: at a width of 8 a thickness of 5
    // becomes 4 once, and later frames do nothing.
    if (std::exchange(m_Thickness, thickness) != thickness)
        SetVerticesDirty();
}

void CircleImage::OnPopulateMesh(Engine::CanvasMesh& mesh)
{
    m_InnerVertices.clear();
    m_OuterVertices.clear();
    // The cap is stored in the field because the triangle builders compare the count with
    // m_Segments to tell a closed circle from an arc.
    m_Segments = std::min(m_Segments, MostSegments);
    const auto segments = static_cast<float>(m_Segments);
    const int count = Engine::ToInt(Engine::Clamp01(m_FillPercent) * segments);
    // Both outlines are already empty here, so a shape with nothing to draw is not hit either when
    // it has a sprite.
    if (count < 2)
        return;

    const float radius = m_RectTransform->Size().x * m_RectTransform->Pivot().x;
    if (m_Fill)
        AddVertex(mesh, {0, 0});
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * Engine::Pi * static_cast<float>(i) / segments;
        const Vector2 direction(std::cos(angle), std::sin(angle));
        if (!m_Fill)
            AddVertex(mesh, m_InnerVertices.emplace_back(direction * (radius - m_Thickness)));
        AddVertex(mesh, m_OuterVertices.emplace_back(direction * radius));
    }
    if (m_Fill)
        AddDiscTriangles(mesh, count);
    else
        AddRingTriangles(mesh, count);
}

void CircleImage::AddVertex(Engine::CanvasMesh& mesh, Vector2 point) const
{
    // The local origin takes the middle of the sprite's rectangle, and a point half a width to the
    // right takes its right edge.
    const Engine::Rect uv = OverrideSprite() ? OverrideSprite()->Uv() : Engine::Rect{};
    mesh.vertices.push_back(
        {{point, 0}, uv.Center() + uv.Size() * point / m_RectTransform->Size(), Engine::Color32::From(m_Color)});
}

void CircleImage::AddDiscTriangles(Engine::CanvasMesh& mesh, int count) const
{
    // Vertex 0 is the centre and the rim is 1 to count. A count of 4 gives 1-0-2, 2-0-3 and 3-0-4,
    // and a full circle adds 4-0-1.
    for (int k = 1; k < count; ++k)
        mesh.AddTriangle(k, 0, k + 1);
    if (count == m_Segments)
        mesh.AddTriangle(count, 0, 1);
}

// Even vertices are inner ones.
void CircleImage::AddRingTriangles(Engine::CanvasMesh& mesh, int count) const
{
    // A full ring needs one more span to join its last pair to the first. With 20 segments, a fill
    // of 0.5 gives 10 pairs and 9 spans.
    const int spans = count == m_Segments ? count : count - 1;
    for (int k = 0; k < spans; ++k) {
        const int here = 2 * k;
        const int next = 2 * ((k + 1) % count);
        mesh.AddTriangle(here + 1, here, next + 1);
        mesh.AddTriangle(here, next, next + 1);
    }
}

} // namespace Gui
