/*
 * Loads upgrade levels and works out their cost.
 */
#include "framework/tables/items/UpgradeReference.h"

namespace Client {

void UpgradeReference::ReadTxt(CArchiveRecord& ar)
{
    Id = ar.ReadInt();
    ArmorPower = ar.ReadFloat();
    AttackPower = ar.ReadFloat();
    CostPercent = ar.ReadFloat();
}

// A base of 200 with CostPercent 0.5 costs 300. The sum stops at the int limit.
int UpgradeReference::Cost(int baseValue) const
{
    return Engine::SaturatingAdd(baseValue, Engine::ToInt(CostPercent * static_cast<float>(baseValue)));
}

} // namespace Client
