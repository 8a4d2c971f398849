#pragma once

#include "framework/tables/CReferenceManager.h"

namespace Client {

// A chance of boxes when a role is killed.
class DropReference : public CReferenceManager<DropReference> {
public:
    static constexpr std::string_view FileName = "drop.txt";

    void ReadTxt(CArchiveRecord& ar) override;

    // Empty when the role has no rows.
    static std::span<const DropReference* const> GetDropList(int roleId);
    static bool InStageRegion(const std::vector<int>& region, int stageId) { return InRange(region, stageId); }
    // Rolls each of the role's rows for that stage; empty when none hits.
    static std::vector<int> GetDropBoxIds(int roleId, int stageId);

    int RoleId = 0;
    std::vector<int> StageRegion; // one stage, or the first and the last
    int DropPercent = 0;
    std::vector<int> BoxIds;
};

} // namespace Client
