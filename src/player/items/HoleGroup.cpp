/*
 * Stores chips in a fixed array of holes, saves them with a flag for each hole, and adds up the
 * properties of those present. The open count limits only the search for an empty hole; a chip
 * beyond it is still saved and still counts in the totals.
 */
#include "player/items/HoleGroup.h"

#include "engine/core/text/Format.h"
#include "engine/core/text/Json.h"
#include "player/save/SerializeReader.h"
#include "player/save/SerializeWriter.h"

namespace Client {

void HoleGroup::ReadData(SerializeReader& reader)
{
    m_OpenCount = reader.ReadInt();
    const int savedHoles = reader.ReadCount();
    // More holes than the array has would be written past its end. Fewer are accepted, and the
    // remaining holes keep what they had.
    if (savedHoles > HoleCount)
        throw Engine::DataError(Engine::Format("there are {0} chip holes", savedHoles));
    for (int i = 0; i < savedHoles; ++i)
        if (reader.ReadBool()) {
            auto chip = std::make_shared<ClientChip>();
            // The chip is read in full even if its row turns out to be gone, because the next
            // hole's data follows it. Only then is it dropped and the hole left empty.
            chip->ReadData(reader);
            m_Holes[i] = chip->ChipRef() ? std::move(chip) : nullptr;
        }
}

void HoleGroup::SaveData(SerializeWriter& writer) const
{
    writer.WriteInt(m_OpenCount);
    writer.WriteInt(HoleCount);
    for (const auto& chip : m_Holes) {
        writer.WriteBool(chip != nullptr);
        if (chip)
            chip->SaveData(writer);
    }
}

ClientChip* HoleGroup::GetHoleChip(HolePart part) const
{
    return IsHole(part) ? m_Holes[static_cast<int>(part)].get() : nullptr;
}

void HoleGroup::SetHoleChip(HolePart part, std::shared_ptr<ClientChip> chip)
{
    // A part that is no hole throws std::out_of_range here, whereas GetHoleChip answers null.
    m_Holes.at(static_cast<int>(part)) = std::move(chip);
}

int HoleGroup::FindHoleIndex(std::uint32_t uid) const
{
    for (int i = 0; i < HoleCount; ++i)
        if (m_Holes[i] && m_Holes[i]->UniqueId() == uid)
            return i;
    return -1;
}

HolePart HoleGroup::GetEmptyHolePart() const
{
    // The open count can exceed the array, so the smaller number is the limit: with 6 open, the
    // search still ends after index 3.
    for (int i = 0; i < std::min(m_OpenCount, HoleCount); ++i)
        if (!m_Holes[i])
            return static_cast<HolePart>(i);
    return HolePart::MaxValue;
}

float HoleGroup::GetPropertyTotalValue(PropertyKind kind) const
{
    float total = 0;
    for (const auto& chip : m_Holes)
        total += chip ? chip->GetPropertyTotalValue(kind) : 0;
    return total;
}

float HoleGroup::GetAttackBasePoint() const
{
    float total = 0;
    for (const auto& chip : m_Holes)
        total += chip ? chip->GetAttackBasePoint() : 0;
    return total;
}

bool HoleGroup::CheckWeaponForce(WeaponKind kind, PassiveWeaponForce force) const
{
    return std::ranges::any_of(m_Holes, [&](const auto& chip) { return chip && chip->CheckWeaponForce(kind, force); });
}

} // namespace Client
