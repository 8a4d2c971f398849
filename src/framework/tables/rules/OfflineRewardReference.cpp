/*
 * Reads the offline rewards and finds the row whose range of stages holds a given stage.
 */
#include "framework/tables/rules/OfflineRewardReference.h"

namespace Client {

void OfflineRewardReference::ReadTxt(CArchiveRecord& ar)
{
    Id = ar.ReadInt();
    TweenStage = ParseInts(ar.ReadText());
    NormalBoxId = ar.ReadInt();
    AdvanceBoxId = ar.ReadInt();
    MaxTimeLength = ar.ReadInt();
}

const OfflineRewardReference* OfflineRewardReference::FindORR(int stageId)
{
    return Find([&](const OfflineRewardReference& row) { return row.ContainStage(stageId); });
}

bool OfflineRewardReference::ContainStage(int stageId) const
{
    // Both ends count, and values between them are ignored: {1, 5, 10} holds 1 to 10. An empty
    // list holds no stage.
    return !TweenStage.empty() && TweenStage.front() <= stageId && stageId <= TweenStage.back();
}

} // namespace Client
