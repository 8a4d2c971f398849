/*
 * Lowers the number of draw calls by merging batches of a draw list that use the same state, while
 * a batch that overlaps an earlier one is still drawn after it. JoinBatches moves the batches
 * aside to m_LooseBatches, finds each a place in the rebuilt m_Batches and notes that place, with
 * its bounds on the screen, in m_Placements. RegroupIndices then walks the loose batches and their
 * placements side by side and gathers the indices of each joined batch into one run. The vertices
 * stay where they are.
 */
#include "engine/render/DrawList.h"

#include "engine/render/assets/Texture.h"

#include <limits>

namespace Engine {

namespace {

// Every batch is compared with every earlier one, which in a longer list costs more than it saves.
constexpr std::size_t MaxBatchesToJoin = 400;

bool DrawsAlike(const DrawList::Batch& a, const DrawList::Batch& b)
{
    return a.textures == b.textures && a.textureCount == b.textureCount && a.material == b.material &&
           a.clip == b.clip && a.shrinksTexture == b.shrinksTexture;
}

bool Overlap(const Rect& a, const Rect& b)
{
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

// The fourth component of a column is what a position adds to w. With zeros there, nothing is
// divided by depth and positions map to pixels linearly, which ScreenBounds relies on.
bool IsOrthographic(const glm::mat4& projection)
{
    return projection[0][3] == 0 && projection[1][3] == 0 && projection[2][3] == 0;
}

} // namespace

void DrawList::JoinBatches(bool keepsShrunkApart)
{
    if (m_Batches.size() > MaxBatchesToJoin || !IsOrthographic(m_View.projection))
        return;
    std::swap(m_Batches, m_LooseBatches);
    m_Batches.clear();
    m_Placements.clear();

    for (Batch& batch : m_LooseBatches) {
        const Rect bounds = ScreenBounds(batch);
        // A clip that holds the whole batch cuts nothing off, and without it the batch can match
        // others that have none.
        if (batch.clip && batch.clip->Contains(bounds.Min()) && batch.clip->Contains(bounds.Max()))
            batch.clip.reset();
        if (keepsShrunkApart)
            batch.shrinksTexture = ShrinksTexture(batch);

        // It may be drawn as early as the last thing that it covers.
        std::size_t joined = 0;
        for (const Placement& earlier : m_Placements)
            if (earlier.joined > joined && Overlap(earlier.bounds, bounds))
                joined = earlier.joined;
        // The search starts at the covered batch itself, since indices added there are drawn after
        // its own. Of batches X, Y, X the third joins place 0 if it does not overlap the second;
        // if it does, the search starts at 1 and ends with a new place 2.
        while (joined < m_Batches.size() && !DrawsAlike(m_Batches[joined], batch))
            ++joined;
        if (joined == m_Batches.size())
            m_Batches.push_back(batch);
        else
            m_Batches[joined].indexCount += batch.indexCount;
        m_Placements.push_back({bounds, joined});
    }
    // This must come last: ScreenBounds and ShrinksTexture look indices up by the old firstIndex.
    RegroupIndices();
    m_IsBatchOpen = false;
}

// Compares the first edge of each triangle in texels and in pixels, both squared to spare the
// root. An edge of 10 pixels that spans 30 texels counts, as 900 is above 100 * 2.8 * 2.8 = 784;
// with 27 texels, 729, it does not.
bool DrawList::ShrinksTexture(const Batch& batch) const
{
    constexpr float TexelsPerPixel = 2.8f;
    if (batch.shrinksTexture)
        return *batch.shrinksTexture;
    if (!batch.textures[0])
        return false;
    const auto indices = Indices().subspan(batch.firstIndex, batch.indexCount);
    const Vector2 textureSize = batch.textures[0]->Size();
    // This runs for every triangle of a frame. Without perspective an edge is as long on the screen wherever it lies.
    const bool hasPerspective = m_View.HasPerspective();
    const Vector2 halfScreen = m_View.pixels.Size() / 2.f;
    const Vector2 perX = Vector2(m_View.projection[0]) * halfScreen;
    const Vector2 perY = Vector2(m_View.projection[1]) * halfScreen;
    const Vector2 perZ = Vector2(m_View.projection[2]) * halfScreen;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Gpu::Vertex &from = m_Vertices[indices[i]], &to = m_Vertices[indices[i + 1]];
        const Vector3 edge = to.position - from.position;
        const Vector2 pixels = hasPerspective ? m_View.ToScreen(to.position) - m_View.ToScreen(from.position)
                                              : perX * edge.x + perY * edge.y + perZ * edge.z;
        const Vector2 texels = (to.uv - from.uv) * textureSize;
        if (glm::dot(texels, texels) > glm::dot(pixels, pixels) * TexelsPerPixel * TexelsPerPixel)
            return true;
    }
    return false;
}

Rect DrawList::ScreenBounds(const Batch& batch) const
{
    Vector3 low(std::numeric_limits<float>::max()), high = -low;
    for (const std::uint32_t index : Indices().subspan(batch.firstIndex, batch.indexCount)) {
        low = glm::min(low, m_Vertices[index].position);
        high = glm::max(high, m_Vertices[index].position);
    }
    // However the view is turned, each of the box's three edges adds its own share to the reach on the screen.
    const Vector2 centre = m_View.ToScreen((low + high) / 2.f);
    // The quarter below is one half for measuring from the centre and one for clip space being 2
    // wide. On 800 pixels, a scale of 0.1 and a box 2 units wide give a reach of 0.1 * 2 * 800 / 4
    // = 40 to either side.
    Vector2 reach(0);
    for (int axis = 0; axis < 3; ++axis)
        reach += glm::abs(Vector2(m_View.projection[axis])) * (high[axis] - low[axis]) * m_View.pixels.Size() / 4.f;
    return Rect::FromCorners(centre - reach, centre + reach);
}

void DrawList::RegroupIndices()
{
    // Counts of 6, 12 and 3 give starts of 0, 6 and 18. Each count goes back to 0 because the loop
    // below uses it as the write position and lets it grow to its full value again.
    for (std::size_t first = 0; Batch & batch : m_Batches) {
        batch.firstIndex = first;
        first += std::exchange(batch.indexCount, 0);
    }
    std::swap(m_Indices, m_LooseIndices);
    m_Indices.resize(m_LooseIndices.size());
    for (std::size_t i = 0; i < m_LooseBatches.size(); ++i) {
        const Batch& part = m_LooseBatches[i];
        Batch& whole = m_Batches[m_Placements[i].joined];
        std::copy_n(&m_LooseIndices[part.firstIndex], part.indexCount, &m_Indices[whole.firstIndex + whole.indexCount]);
        whole.indexCount += part.indexCount;
    }
}

} // namespace Engine
