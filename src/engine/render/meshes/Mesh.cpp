#include "engine/render/meshes/Mesh.h"

#include <span>

namespace Engine {

namespace {

constexpr int Sides = 24;
constexpr int SphereBands = 12;

// A point of an outline that is turned about the y axis; x is the distance from that axis.
struct OutlinePoint {
    Vector2 position;
    Vector2 normal;
};

void AddQuad(Mesh& mesh, int a, int b, int c, int d)
{
    mesh.triangles.push_back({a, b, c});
    mesh.triangles.push_back({a, c, d});
}

// The outline runs from the bottom to the top. A point that is given twice makes a sharp edge.
Mesh Turned(std::span<const OutlinePoint> outline)
{
    Mesh mesh;
    for (int ring = 0; const OutlinePoint& point : outline) {
        for (int side = 0; side < Sides; ++side) {
            const float angle = 2 * Pi * static_cast<float>(side) / Sides;
            const auto turn = [angle](Vector2 v) { return Vector3(v.x * std::cos(angle), v.y, v.x * std::sin(angle)); };
            mesh.corners.push_back({turn(point.position), turn(point.normal)});

            const int here = ring * Sides + side, next = ring * Sides + (side + 1) % Sides;
            if (ring > 0)
                AddQuad(mesh, here - Sides, here, next, next - Sides);
        }
        ++ring;
    }
    return mesh;
}

Mesh MakeBox()
{
    Mesh mesh;
    const glm::mat3 axes(1);
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {1.f, -1.f}) {
            const Vector3 normal = axes[axis] * side, u = axes[(axis + 1) % 3] * side;
            const Vector3& v = axes[(axis + 2) % 3];
            const int first = static_cast<int>(mesh.corners.size());
            for (const Vector3& offset : {-u - v, u - v, u + v, v - u})
                mesh.corners.push_back({(normal + offset) / 2.f, normal});
            AddQuad(mesh, first, first + 1, first + 2, first + 3);
        }
    }
    return mesh;
}

Mesh MakeSphere()
{
    std::vector<OutlinePoint> outline;
    for (int band = 0; band <= SphereBands; ++band) {
        const float angle = Pi * static_cast<float>(band) / SphereBands;
        const Vector2 normal{std::sin(angle), -std::cos(angle)};
        outline.push_back({normal / 2.f, normal});
    }
    return Turned(outline);
}

// With a bottom of radius 0.5, and a top of the given one.
Mesh MakeTapered(float top)
{
    const Vector2 down{0, -1}, up{0, 1}, out = Normalized(Vector2(1, 0.5f - top));
    const OutlinePoint outline[] = {{{0, -0.5f}, down}, {{0.5f, -0.5f}, down}, {{0.5f, -0.5f}, out},
                                    {{top, 0.5f}, out}, {{top, 0.5f}, up},     {{0, 0.5f}, up}};
    return Turned(outline);
}

} // namespace

const Mesh& Mesh::Of(MeshShape shape)
{
    static const std::array Shapes{MakeBox(), MakeSphere(), MakeTapered(0.5f), MakeTapered(0)};
    return Shapes.at(static_cast<std::size_t>(shape));
}

} // namespace Engine
