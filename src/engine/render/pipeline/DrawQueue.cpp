/*
 * Draws the drawables a camera sees, from far to near within each sorting order. Each drawable
 * remembers its slot in the vector, so it is added and removed without a search, but a removal may
 * upset the order of creation. Submit restores that order first, because its stable sort then
 * leaves equal keys in it. Both sorts work in the same entry buffers.
 */
#include "engine/render/pipeline/DrawQueue.h"

#include "engine/core/Logger.h"
#include "engine/core/RunLocal.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

#include <bit>

namespace Engine {

namespace {

RunLocal<DrawQueue> s_Queue;

// Keys rise with the sorting order, and within one order as the distance falls.
std::uint64_t SortKey(int order, float distance)
{
    constexpr std::uint32_t SignBit = 1u << 31;
    // Adding to zero makes a negative zero positive.
    const auto nearness = std::bit_cast<std::uint32_t>(0 - distance);
    // Negative floats fall as their bits rise, so they are inverted, and the rest are lifted above
    // them. Distance 2 gives 0x3fffffff and distance 1 gives 0x407fffff, so the farther one is
    // drawn first.
    const std::uint32_t depth = nearness & SignBit ? ~nearness : nearness | SignBit;
    // Flipping the sign bit keeps negative orders below positive ones in an unsigned key: -1
    // becomes 0x7fffffff and 0 becomes 0x80000000.
    return std::uint64_t{static_cast<std::uint32_t>(order) ^ SignBit} << 32 | depth;
}

} // namespace

DrawQueue& DrawQueue::Instance()
{
    return *s_Queue;
}

void DrawQueue::Add(Drawable& drawable)
{
    if (drawable.m_QueueSlot >= 0)
        return;
    if (!m_Drawables.empty() && m_Drawables.back()->m_Serial > drawable.m_Serial)
        m_IsInCreationOrder = false;
    drawable.m_QueueSlot = static_cast<int>(m_Drawables.size());
    m_Drawables.push_back(&drawable);
}

void DrawQueue::Remove(Drawable& drawable)
{
    if (drawable.m_QueueSlot < 0)
        return;
    Drawable* last = m_Drawables.back();
    m_IsInCreationOrder &= last == &drawable;
    m_Drawables[drawable.m_QueueSlot] = last;
    last->m_QueueSlot = drawable.m_QueueSlot;
    m_Drawables.pop_back();
    // This follows the write to `last`, which may be this same drawable.
    drawable.m_QueueSlot = -1;
}

void DrawQueue::RestoreCreationOrder()
{
    m_Entries.clear();
    for (Drawable* drawable : m_Drawables)
        m_Entries.push_back({drawable->m_Serial, drawable});
    SortEntries();
    for (int slot = 0; const Entry& entry : m_Entries) {
        m_Drawables[slot] = entry.drawable;
        entry.drawable->m_QueueSlot = slot++;
    }
    m_IsInCreationOrder = true;
}

// A radix sort: stable, and several times as fast as comparing when thousands of depths change in every frame.
void DrawQueue::SortEntries()
{
    // Gathers the bits in which any key differs from the first; a byte equal in all keys needs no
    // pass.
    std::uint64_t differing = 0;
    for (const Entry& entry : m_Entries)
        differing |= entry.key ^ m_Entries.front().key;

    m_Spare.resize(m_Entries.size());
    for (int shift = 0; shift < 64; shift += 8) {
        if ((differing >> shift & 0xff) == 0)
            continue;
        std::array<std::uint32_t, 256> starts{};
        for (const Entry& entry : m_Entries)
            ++starts[entry.key >> shift & 0xff];
        // Turns counts into first positions: 3, 0, 2 become 0, 3, 3.
        std::exclusive_scan(starts.begin(), starts.end(), starts.begin(), 0u);
        for (const Entry& entry : m_Entries)
            m_Spare[starts[entry.key >> shift & 0xff]++] = entry;
        m_Entries.swap(m_Spare);
    }
}

void DrawQueue::Submit(const Camera* camera, DrawList& list)
{
    if (!m_IsInCreationOrder)
        RestoreCreationOrder();

    const View& view = list.GetView();
    m_Entries.clear();
    for (Drawable* drawable : m_Drawables) {
        if (!drawable->IsSeenBy(camera))
            continue;
        const Vector3 offset(drawable->GetTransform()->LocalToWorld().translation - view.origin);
        m_Entries.push_back({SortKey(drawable->SortingOrder(), glm::dot(offset, view.forward)), drawable});
    }
    SortEntries();

    for (const Entry& entry : m_Entries) {
        // Set anew for each drawable, so that no Draw inherits the state the one before it left.
        list.SetTransform(entry.drawable->GetTransform()->LocalToWorld());
        list.SetBlend(Blend::Alpha);
        list.SetMaterial(nullptr);
        Guarded([&] { entry.drawable->Draw(list); }, "drawing");
    }
}

} // namespace Engine
