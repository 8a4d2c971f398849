#pragma once

#include "framework/tables/CReferenceManager.h"

namespace Client {

// One attack or armour level, which is the row's id.
class UpgradeReference : public CReferenceManager<UpgradeReference> {
public:
    static constexpr std::string_view FileName = "level_up.txt";

    void ReadTxt(CArchiveRecord& ar) override;

    int Cost(int baseValue) const;

    float ArmorPower = 0;
    float AttackPower = 0;
    float CostPercent = 0; // raises the base cost by this fraction
};

} // namespace Client
