#pragma once

#include "framework/tables/CReferenceManager.h"

namespace Client {

// One level of the machine. The game does not load this table.
class MachineUpgradeReference : public CReferenceManager<MachineUpgradeReference> {
public:
    static constexpr std::string_view FileName = "machine_levelup_temp.txt";

    void ReadTxt(CArchiveRecord& ar) override;

    int ExpChip = 0;
};

} // namespace Client
