/*
 * Draws a solid as triangles that carry their lighting in the corner colours. Submit keeps
 * positions in the mesh's own space, turns the normals to world space for LightOn, and brings the
 * camera into the mesh's space to drop the triangles that face away.
 */
#include "engine/render/meshes/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/meshes/Light.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

// What a surface gets that no light reaches, and what one that faces a white light gets on top.
constexpr float AmbientShare = 0.42f;
constexpr float DirectShare = 0.68f;

Color LightOn(Vector3 normal)
{
    Color sum = Color::White * AmbientShare;
    for (const Light* light : Light::All()) {
        // A light shines along its forward axis, so a normal pointing straight against it gives 1,
        // and one turned away is held at 0 rather than darkening the sum.
        const float facing = std::max(0.f, -glm::dot(normal, light->GetTransform()->Forward()));
        sum = sum + light->GetColor() * (facing * DirectShare);
    }
    return sum.WithAlpha(1);
}

} // namespace

Bounds MeshRenderer::GetBounds() const
{
    return GetTransform()->LocalToWorld().Box({Vector3(0), Vector3(1)});
}

void MeshRenderer::Submit(DrawList& list)
{
    const Affine& toWorld = GetTransform()->LocalToWorld();
    // An object scaled to 0 along an axis has no inverse, which both the normals and the facing
    // test need.
    if (glm::determinant(toWorld.linear) == 0)
        return;
    const Mesh& mesh = Mesh::Of(m_Shape);
    const glm::mat3 toLocal = glm::inverse(toWorld.linear);

    std::vector<Vertex> vertices;
    for (const Mesh::Corner& corner : mesh.corners) {
        // The inverse transpose keeps normals upright on the surface under uneven scale: with
        // scale (2, 1, 1), the normal (1, 1, 0) becomes (0.5, 1, 0) before normalizing.
        const Vector3 normal = glm::normalize(glm::transpose(toLocal) * corner.normal);
        vertices.push_back({corner.position, {}, Color32::From(m_Color * LightOn(normal))});
    }

    const View& view = list.GetView();
    const Vector3 eye = toWorld.InversePoint(view.origin);
    std::vector<int> indices;
    for (const auto& [a, b, c] : mesh.triangles) {
        const Vector3 first = vertices[a].position;
        const Vector3 outward = glm::cross(vertices[b].position - first, vertices[c].position - first);
        if (glm::dot(outward, view.HasPerspective() ? first - eye : toLocal * view.forward) < 0)
            indices.insert(indices.end(), {a, b, c});
    }
    list.AddTriangles(nullptr, vertices, indices);
}

void MeshRenderer::DescribeFields(FieldList& fields)
{
    Renderer::DescribeFields(fields);
    fields("shape", m_Shape)("color", m_Color);
}

} // namespace Engine
