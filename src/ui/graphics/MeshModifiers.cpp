/*
 * Changes a finished mesh in place, either by colouring its fill vertices by height or by shifting
 * its quads sideways.
 */
#include "ui/graphics/MeshModifiers.h"

#include "engine/scene/Fields.h"

#include <algorithm>

namespace Gui {

void Gradient::ModifyMesh(Engine::CanvasMesh& mesh)
{
    // The minmax below needs at least one element.
    if (mesh.Fills().empty())
        return;
    const auto [lowest, highest] =
        std::ranges::minmax(mesh.Fills(), {}, [](const Engine::Vertex& vertex) { return vertex.position.y; });
    const float bottom = lowest.position.y;
    // A mesh without height takes the top colour.
    const float height = highest.position.y - bottom;
    for (Engine::Vertex& vertex : mesh.Fills()) {
        // 0 at the lowest vertex and 1 at the highest, so a vertex halfway up gets an even mix of
        // both colours.
        const float share = (vertex.position.y - bottom) / height;
        vertex.color = Engine::Color32::From(Engine::Lerp(m_BottomColor, m_TopColor, share));
    }
}

void Gradient::DescribeFields(Engine::FieldList& fields)
{
    fields("topColor", m_TopColor)("bottomColor", m_BottomColor);
}

void TextSpacing::ModifyMesh(Engine::CanvasMesh& mesh)
{
    for (const std::span<Engine::Vertex> quads : {mesh.Outlines(), mesh.Fills()}) {
        for (std::size_t i = 0; i < quads.size(); ++i) {
            // Vertices of one quad share an index and move together. With a spacing of 1 the first
            // quad stays, the second moves by 1 and the third by 2; each span counts from 0 again.
            const std::size_t character = i / std::tuple_size_v<Engine::Quad>;
            quads[i].position.x += m_TextSpacing * static_cast<float>(character);
        }
    }
}

void TextSpacing::DescribeFields(Engine::FieldList& fields)
{
    fields("_textSpacing", m_TextSpacing);
}

} // namespace Gui
