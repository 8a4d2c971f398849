#pragma once

#include <array>
#include <cstdint>

#include "player/items/ClientChip.h"

namespace Client {

// `MaxValue` stands for no hole.
enum class HolePart { Part1, Part2, Part3, Part4, MaxValue };

// The machine's four chip holes.
class HoleGroup : public IDataBase {
public:
    static constexpr int HoleCount = static_cast<int>(HolePart::MaxValue);
    static bool IsHole(HolePart part) { return part >= HolePart::Part1 && part < HolePart::MaxValue; }

    void ReadData(SerializeReader& reader) override;
    void SaveData(SerializeWriter& writer) const override;

    // Unlocks may raise it past the number of holes.
    int GetOpenCount() const { return m_OpenCount; }
    void SetOpenCount(int count) { m_OpenCount = count; }

    // Null for an empty hole, and for no hole.
    ClientChip* GetHoleChip(HolePart part) const;
    void SetHoleChip(HolePart part, std::shared_ptr<ClientChip> chip);
    int FindHoleIndex(std::uint32_t uid) const;
    HolePart GetEmptyHolePart() const;

    float GetPropertyTotalValue(PropertyKind kind) const;
    float GetAttackBasePoint() const;
    bool CheckWeaponForce(WeaponKind kind, PassiveWeaponForce force) const;

private:
    std::array<std::shared_ptr<ClientChip>, HoleCount> m_Holes;
    int m_OpenCount = 1;
};

} // namespace Client
