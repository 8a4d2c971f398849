/*
 * Fills a machine level from two integer columns, the id first.
 */
#include "framework/tables/items/MachineUpgradeReference.h"

namespace Client {

void MachineUpgradeReference::ReadTxt(CArchiveRecord& ar)
{
    Id = ar.ReadInt();
    ExpChip = ar.ReadInt();
}

} // namespace Client
