#pragma once

#include "engine/backend/Gpu.h"
#include "engine/render/Vertex.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class Material;
class Texture;

// How the world maps to a rectangle of the screen.
struct View {
    glm::dvec3 origin{0};    // subtracted from every position while it is still a double
    glm::mat4 projection{1}; // from there to clip space
    Rect pixels;
    Vector3 forward{0, 0, 1};

    // A world unit is a pixel, and the world's origin the lower left corner.
    static View OfPixels(Vector2 size);
    Vector2 ToScreen(Vector3 fromOrigin) const;
    bool HasPerspective() const { return projection[3][3] == 0; }
};

// Collects the triangles of one view in drawing order, and joins them into as few batches as it can. Blend modes
// and a few textures share a batch; a material or a clip rectangle starts another. Textures and materials must
// live until the frame has been drawn.
class DrawList {
public:
    static constexpr int MaxTextures = 4;

    struct Batch {
        const Material* material = nullptr;
        std::optional<Rect> clip; // screen pixels
        std::array<const Texture*, MaxTextures> textures{};
        int textureCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        std::optional<bool> shrinksTexture; // once it is known
    };

    // Empties the list. A batch will use at most `texturesPerBatch` textures.
    void Begin(const View& view, int texturesPerBatch = MaxTextures);
    const View& GetView() const { return m_View; }

    // What follows is given in this space.
    void SetTransform(const Affine& localToWorld)
    {
        m_Linear = localToWorld.linear;
        m_Translation = Vector3(localToWorld.translation - m_View.origin);
    }

    // Moves that space by less than a pixel, so that its origin lies on a pixel's corner.
    void SnapToPixels();
    // How many screen pixels a unit of that space covers at its origin.
    float PixelsPerUnit() const;

    void SetBlend(Blend blend) { m_Coverage = blend == Blend::Alpha; }
    // Null is the plain one.
    void SetMaterial(const Material* material)
    {
        m_IsBatchOpen &= material == m_Material;
        m_Material = material;
    }

    // Until the matching pop, draws only inside the screen box around `area` and inside the clips pushed before.
    void PushClip(const Rect& area);
    void PopClip();

    // A null texture is white. `tint` multiplies the vertex colours.
    void AddQuad(const Texture* texture, const Rect& area, const Rect& uv, Color32 color);
    // Four vertices each, in order round the quad.
    void AddQuads(const Texture* texture, std::span<const Vertex> vertices, Color32 tint = {});
    void AddTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      Color32 tint = {});

    // For a finished list: moves batches back to join earlier ones of their kind, past those that they do not overlap.
    // The picture stays the same, and rows that each go from frame to icon to text take three batches in all.
    // Where mipmaps cost time, `keepsShrunkApart` stops one small icon from forcing them on a whole screen.
    void JoinBatches(bool keepsShrunkApart);
    // Whether any triangle of the batch is drawn small enough for its shader to take the half-size copy.
    bool ShrinksTexture(const Batch& batch) const;

    std::span<const Gpu::Vertex> Vertices() const { return {m_Vertices.data(), m_VertexCount}; }
    std::span<const std::uint32_t> Indices() const { return {m_Indices.data(), m_IndexCount}; }
    std::span<const Batch> Batches() const { return m_Batches; }

private:
    // Room at the end of the list, in a batch that has the texture.
    struct Room {
        Gpu::Vertex* vertices;
        std::uint32_t* indices;
        std::uint32_t firstVertex;
        std::uint16_t textureSlot;
    };

    // Where a batch lies on the screen, and which of the joined batches draws it.
    struct Placement {
        Rect bounds;
        std::size_t joined;
    };

    Rect ScreenBounds(const Batch& batch) const;
    void RegroupIndices();

    Room Reserve(const Texture* texture, std::size_t vertexCount, std::size_t indexCount);
    void SelectTexture(const Texture* texture);
    void Pack(const Room& room, std::span<const Vertex> vertices, Color32 tint) const;

    View m_View;
    glm::mat3 m_Linear{1};
    Vector3 m_Translation{0};
    const Material* m_Material = nullptr;
    std::uint16_t m_Coverage = 1;
    std::vector<Rect> m_Clips;

    int m_TexturesPerBatch = MaxTextures;
    bool m_IsBatchOpen = false;
    const Texture* m_Texture = nullptr;
    std::uint16_t m_TextureSlot = 0;

    // The vectors only grow, so that a frame neither allocates nor clears memory.
    std::vector<Gpu::Vertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::size_t m_VertexCount = 0;
    std::size_t m_IndexCount = 0;
    std::vector<Batch> m_Batches;

    // Used while joining.
    std::vector<Batch> m_LooseBatches;
    std::vector<std::uint32_t> m_LooseIndices;
    std::vector<Placement> m_Placements;
};

} // namespace Engine
