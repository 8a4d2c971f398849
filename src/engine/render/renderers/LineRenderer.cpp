/*
 * Builds a ribbon of two vertices for each distinct point, turned towards the view. Points go to
 * world space in double precision and become floats only relative to the view's origin, which
 * keeps them exact far from the world's origin. Width, colour and the sprite's u then follow the
 * distance travelled along the line.
 */
#include "engine/render/renderers/LineRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

// A sharp corner is widened to keep the ribbon's thickness, but to no more than twice.
constexpr float ShortestMiter = 0.5f;

} // namespace

void LineRenderer::SetPosition(int index, Vector3 position)
{
    if (index >= 0 && index < PositionCount())
        m_Positions[index] = position;
}

void LineRenderer::SetWidth(float start, std::optional<float> end)
{
    // Leaving out the end also drops an earlier one, so the width is the same all along.
    m_Width = start;
    m_EndWidth = end;
}

void LineRenderer::SetColor(Color start, std::optional<Color> end)
{
    m_Color = start;
    m_EndColor = end;
}

glm::dvec3 LineRenderer::InWorld(Vector3 position) const
{
    return m_UsesWorldSpace ? glm::dvec3(position) : GetTransform()->LocalToWorld().Precise(position);
}

Bounds LineRenderer::GetBounds() const
{
    if (m_Positions.empty())
        return {GetTransform()->Position(), {}};
    glm::dvec3 min = InWorld(m_Positions.front()), max = min;
    for (const Vector3& position : m_Positions) {
        min = glm::min(min, InWorld(position));
        max = glm::max(max, InWorld(position));
    }
    const double reach = std::max(m_Width, m_EndWidth.value_or(0)) / 2;
    return Bounds::FromCorners(min - reach, max + reach);
}

void LineRenderer::Submit(DrawList& list)
{
    const View& view = list.GetView();
    std::vector<Vector3> points;
    float length = 0;
    for (const Vector3& position : m_Positions) {
        const Vector3 point(InWorld(position) - view.origin);
        // A repeated point would make a segment without direction, from which no side could be
        // worked out.
        if (!points.empty() && point == points.back())
            continue;
        length += points.empty() ? 0 : glm::distance(points.back(), point);
        points.push_back(point);
    }
    if (points.size() < 2)
        return;

    const Rect uv = m_Sprite ? m_Sprite->Uv() : Rect{0, 0, 1, 1};
    const auto sideOf = [&](std::size_t segment) {
        // Points are relative to the eye, so in perspective a point is also the line of sight to
        // it.
        const Vector3 sight = view.HasPerspective() ? points[segment] : view.forward;
        return Normalized(glm::cross(sight, points[segment + 1] - points[segment]));
    };
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    float travelled = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) {
            travelled += glm::distance(points[i - 1], points[i]);
            // The corners count from the pair about to be added: -2 and -1 are the previous
            // point's vertices, 0 and 1 this one's.
            for (const int corner : {-2, -1, 1, 1, 0, -2})
                indices.push_back(static_cast<int>(vertices.size()) + corner);
        }
        // The first and last points have one segment each, which serves as both `before` and
        // `after`.
        const Vector3 before = sideOf(i > 0 ? i - 1 : 0), after = sideOf(std::min(i, points.size() - 2));
        const Vector3 side = Normalized(before + after);
        const float share = travelled / length;
        const float width = Lerp(m_Width, m_EndWidth.value_or(m_Width), share);
        // The dot product is the cosine of half the turn. At a right angle it is about 0.71, so
        // the corner reaches 1.41 times as far and the ribbon keeps its thickness.
        const Vector3 reach = side * (width / 2 / std::max(glm::dot(side, after), ShortestMiter));
        const Color32 color = Color32::From(Lerp(m_Color, m_EndColor.value_or(m_Color), share));
        const float u = uv.x + uv.width * share;
        vertices.push_back({points[i] - reach, {u, uv.y}, color});
        vertices.push_back({points[i] + reach, {u, uv.Max().y}, color});
    }
    // Puts back the origin that was subtracted from every point.
    list.SetTransform({.translation = view.origin});
    list.AddTriangles(m_Sprite ? m_Sprite->GetTexture().get() : nullptr, vertices, indices);
}

void LineRenderer::DescribeFields(FieldList& fields)
{
    Renderer::DescribeFields(fields);
    fields("positions", m_Positions)("worldSpace", m_UsesWorldSpace)("sprite", m_Sprite);
    fields("width", m_Width)("endWidth", m_EndWidth)("color", m_Color)("endColor", m_EndColor);
}

} // namespace Engine
