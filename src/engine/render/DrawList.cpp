/*
 * Turns quads and triangles into one vertex array, one index array and a list of batches. The Add
 * methods apply the current transform at once, ask Reserve for room and write into it; Reserve
 * calls SelectTexture when the open batch may not suit. Begin has to come first, because
 * transforms are stored relative to the view's origin. The blend mode is written into each vertex
 * as coverage, so changing it does not end a batch.
 */
#include "engine/render/DrawList.h"

namespace Engine {

namespace {

std::uint8_t Multiply(std::uint8_t a, std::uint8_t b)
{
    // Adding 127 rounds to the nearest value: 3 * 128 gives 2, where plain division would give 1.
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

Color32 Multiply(Color32 a, Color32 b)
{
    return {Multiply(a.r, b.r), Multiply(a.g, b.g), Multiply(a.b, b.b), Multiply(a.a, b.a)};
}

void WriteQuadIndices(std::uint32_t* indices, std::uint32_t first)
{
    for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0})
        *indices++ = first + corner;
}

} // namespace

View View::OfPixels(Vector2 size)
{
    // The origin is the middle of the area, because clip space runs from -1 to 1. With a width of
    // 800, x = 800 becomes 400 * 2 / 800 = 1.
    View view{.origin = {size / 2.f, 0}, .pixels = Rect::FromCorners({}, size)};
    view.projection[0][0] = 2 / size.x;
    view.projection[1][1] = 2 / size.y;
    view.projection[2][2] = 0;
    return view;
}

Vector2 View::ToScreen(Vector3 fromOrigin) const
{
    const Vector4 clip = projection * Vector4(fromOrigin, 1);
    return pixels.Center() + Vector2(clip) / (clip.w == 0 ? 1 : clip.w) * pixels.Size() / 2.f;
}

void DrawList::Begin(const View& view, int texturesPerBatch)
{
    m_View = view;
    // The upper limit is the size of a batch's texture array, which SelectTexture fills without a
    // further check.
    m_TexturesPerBatch = std::clamp(texturesPerBatch, 1, MaxTextures);
    // Only the counts are reset. The vectors keep their old contents, so their size says nothing
    // about what is in use.
    m_VertexCount = m_IndexCount = 0;
    m_Batches.clear();
    m_Clips.clear();
    m_IsBatchOpen = false;
    SetTransform({});
    SetBlend(Blend::Alpha);
    SetMaterial(nullptr);
}

void DrawList::SnapToPixels()
{
    // Solves for the step along the space's own x and y that reaches the corner.
    const Vector2 origin = m_View.ToScreen(m_Translation);
    const glm::mat2 toScreen(m_View.ToScreen(m_Translation + m_Linear[0]) - origin,
                             m_View.ToScreen(m_Translation + m_Linear[1]) - origin);
    // A space seen edge-on or scaled to nothing has no step that reaches the corner.
    if (std::abs(glm::determinant(toScreen)) < 1e-6f)
        return;
    // The nudge keeps an origin that lies just between two corners from flickering.
    const Vector2 corner = glm::floor(origin + 0.51f);
    // The inverse turns pixels into units of the space. At 2 pixels per unit, an origin at 10.3
    // goes to 10, a step of -0.15 units.
    m_Translation += m_Linear * Vector3(glm::inverse(toScreen) * (corner - origin), 0);
}

float DrawList::PixelsPerUnit() const
{
    const float distance = (m_View.projection * Vector4(m_Translation, 1)).w;
    // The row of the matrix that yields clip y. Its length is the same however the camera is
    // turned. If half the view is 5 units high, it is 0.2, and on 1000 pixels an unscaled unit
    // covers 0.2 * 1000 / 2 = 100.
    const Vector3 clipYPerUnit{m_View.projection[0][1], m_View.projection[1][1], m_View.projection[2][1]};
    return distance > 0 ? glm::length(m_Linear[1]) * glm::length(clipYPerUnit) / distance * m_View.pixels.height / 2
                        : 0;
}

void DrawList::PushClip(const Rect& area)
{
    const Rect outer = m_Clips.empty() ? m_View.pixels : m_Clips.back();
    // Starts from the opposite corners, so an area wholly outside the outer clip ends up as an
    // empty rectangle on its edge.
    Vector2 min = outer.Max(), max = outer.Min();
    for (const Vertex& corner : MakeQuad(area, {}, {})) {
        const Vector2 point = m_View.ToScreen(m_Translation + m_Linear * corner.position);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    min = glm::max(min, outer.Min());
    // Stores the overlap with the outer clip, so the last entry alone describes the whole clip.
    m_Clips.push_back(Rect::FromCorners(min, glm::max(min, glm::min(max, outer.Max()))));
    m_IsBatchOpen = false;
}

void DrawList::PopClip()
{
    if (!m_Clips.empty())
        m_Clips.pop_back();
    m_IsBatchOpen = false;
}

void DrawList::SelectTexture(const Texture* texture)
{
    const auto clip = m_Clips.empty() ? std::nullopt : std::optional(m_Clips.back());
    const auto slotIn = [&](const Batch& batch) {
        const auto used = std::span(batch.textures).first(batch.textureCount);
        // Gives the count of used textures when the texture is not among them, which is also the
        // slot it would take.
        return static_cast<int>(std::ranges::find(used, texture) - used.begin());
    };
    const auto fits = [&](const Batch& batch) {
        // A material's shader knows of one texture only.
        return batch.material == m_Material && batch.clip == clip &&
               slotIn(batch) < (m_Material ? 1 : m_TexturesPerBatch);
    };
    // Only the last batch may be continued, since joining an earlier one would change the drawing
    // order. A closed batch is taken up again if it still fits, as after a clip that was pushed
    // and popped with nothing drawn.
    if (m_Batches.empty() || !fits(m_Batches.back()))
        m_Batches.push_back({.material = m_Material, .clip = clip, .firstIndex = m_IndexCount});

    Batch& batch = m_Batches.back();
    const int slot = slotIn(batch);
    if (slot == batch.textureCount)
        batch.textures[batch.textureCount++] = texture;
    m_Texture = texture;
    m_TextureSlot = static_cast<std::uint16_t>(slot);
    m_IsBatchOpen = true;
}

DrawList::Room DrawList::Reserve(const Texture* texture, std::size_t vertexCount, std::size_t indexCount)
{
    if (!m_IsBatchOpen || texture != m_Texture)
        SelectTexture(texture);
    // Growing may move the array, so a Room is valid only until the next call of Reserve.
    if (m_VertexCount + vertexCount > m_Vertices.size()) [[unlikely]]
        m_Vertices.resize(2 * (m_VertexCount + vertexCount));
    if (m_IndexCount + indexCount > m_Indices.size()) [[unlikely]]
        m_Indices.resize(2 * (m_IndexCount + indexCount));

    const Room room{&m_Vertices[m_VertexCount], &m_Indices[m_IndexCount], static_cast<std::uint32_t>(m_VertexCount),
                    m_TextureSlot};
    m_VertexCount += vertexCount;
    m_IndexCount += indexCount;
    m_Batches.back().indexCount += indexCount;
    return room;
}

void DrawList::Pack(const Room& room, std::span<const Vertex> vertices, Color32 tint) const
{
    const bool isTinted = tint != Color32{};
    Gpu::Vertex* packed = room.vertices;
    for (const Vertex& vertex : vertices)
        *packed++ = {m_Translation + m_Linear * vertex.position, vertex.uv,
                     isTinted ? Multiply(vertex.color, tint) : vertex.color, room.textureSlot, m_Coverage};
}

void DrawList::AddQuad(const Texture* texture, const Rect& area, const Rect& uv, Color32 color)
{
    if (color.a == 0)
        return;
    // Each corner is worked out on its own, so that neighbours that share an edge leave no crack.
    const Vector3 left = m_Translation + m_Linear[0] * area.x, right = m_Translation + m_Linear[0] * area.Max().x;
    const Vector3 bottom = m_Linear[1] * area.y, top = m_Linear[1] * area.Max().y;
    const Vector2 min = uv.Min(), max = uv.Max();
    const std::uint16_t coverage = m_Coverage;
    const Room room = Reserve(texture, 4, 6);
    // The corners run lower left, upper left, upper right, lower right, the order round the quad
    // that WriteQuadIndices expects.
    room.vertices[0] = {left + bottom, min, color, room.textureSlot, coverage};
    room.vertices[1] = {left + top, {min.x, max.y}, color, room.textureSlot, coverage};
    room.vertices[2] = {right + top, max, color, room.textureSlot, coverage};
    room.vertices[3] = {right + bottom, {max.x, min.y}, color, room.textureSlot, coverage};
    WriteQuadIndices(room.indices, room.firstVertex);
}

void DrawList::AddQuads(const Texture* texture, std::span<const Vertex> vertices, Color32 tint)
{
    // Vertices that do not fill a quad are dropped: 10 of them give 2 quads.
    const std::size_t count = vertices.size() / 4;
    if (count == 0 || tint.a == 0)
        return;
    const Room room = Reserve(texture, count * 4, count * 6);
    Pack(room, vertices.first(count * 4), tint);
    for (std::size_t quad = 0; quad < count; ++quad)
        WriteQuadIndices(room.indices + quad * 6, room.firstVertex + static_cast<std::uint32_t>(quad * 4));
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                            Color32 tint)
{
    indices = indices.first(indices.size() / 3 * 3);
    if (indices.empty() || tint.a == 0)
        return;
    // Checked before Reserve, so a throw leaves the list unchanged. A bad index would otherwise
    // reach the vertices of another shape.
    if (std::ranges::any_of(indices, [&](int index) { return index < 0 || index >= std::ssize(vertices); }))
        throw std::out_of_range("a triangle names a vertex that is not there");
    const Room room = Reserve(texture, vertices.size(), indices.size());
    Pack(room, vertices, tint);
    // The caller counts from its own first vertex. If 100 vertices came before, its index 2
    // becomes 102.
    std::ranges::transform(indices, room.indices, [&](int index) { return room.firstVertex + index; });
}

} // namespace Engine
