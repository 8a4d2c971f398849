/*
 * Indexes the drop rows by role while they are read, then rolls them for a kill. The index holds
 * pointers to the rows, so a row must stay at its address while the index is in use.
 */
#include "framework/tables/items/DropReference.h"

#include "framework/Global.h"

#include <algorithm>

namespace Client {

namespace {

Engine::RunLocal<std::unordered_map<int, std::vector<const DropReference*>>> s_DropRefList; // by role id

} // namespace

void DropReference::ReadTxt(CArchiveRecord& ar)
{
    Id = ar.ReadInt();
    RoleId = ar.ReadInt();
    StageRegion = ParseInts(ar.ReadText());
    // Keeps the threshold in GetDropBoxIds, 100 minus this, within 0 to 100.
    DropPercent = std::clamp(ar.ReadInt(), 0, 100);
    BoxIds = ParseInts(ar.ReadText());
    (*s_DropRefList)[RoleId].push_back(this);
}

std::span<const DropReference* const> DropReference::GetDropList(int roleId)
{
    // Indexing adds an empty list for an unknown role, which gives the empty span.
    return (*s_DropRefList)[roleId];
}

std::vector<int> DropReference::GetDropBoxIds(int roleId, int stageId)
{
    std::vector<int> boxIds;
    for (const auto* row : GetDropList(roleId))
        if (InStageRegion(row->StageRegion, stageId) && Global::RandomGreaterThan(100 - row->DropPercent))
            boxIds.insert(boxIds.end(), row->BoxIds.begin(), row->BoxIds.end());
    return boxIds;
}

} // namespace Client
