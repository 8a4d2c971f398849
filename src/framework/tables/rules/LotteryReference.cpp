/*
 * Loads the wheel settings by stage range and works out the free spins earned by play time. The
 * time comes from the main player or from the caller.
 */
#include "framework/tables/rules/LotteryReference.h"

#include "player/MainPlayer.h"

#include <algorithm>

namespace Client {

void LotteryReference::ReadTxt(CArchiveRecord& ar)
{
    Id = ar.ReadInt();
    DrawBoxId = ar.ReadInt();
    ShowBoxId = ar.ReadInt();
    ShowCount = ar.ReadInt();
    ClampStageId = ParseInts(ar.ReadText());
    LimitFree = ParseItems(ar.ReadText());
}

const LotteryReference* LotteryReference::FindLotteryReference(int stageId)
{
    return Find([&](const LotteryReference& row) { return row.ContainStage(stageId); });
}

std::vector<LotteryFreeItem> LotteryReference::ParseItems(std::string_view text)
{
    std::vector<LotteryFreeItem> items;
    for (const auto& numbers : ParseGroups(text, 2))
        items.push_back({.Minutes = numbers[0], .FreeCount = numbers[1]});
    return items;
}

int LotteryReference::GetFreeCount(int minutes) const
{
    // Searches from the end for the last step reached, so the steps must rise. With 5:1, 10:3 and
    // 30:5, 12 minutes give 3; under 5 minutes give 0.
    const auto reached = std::find_if(LimitFree.rbegin(), LimitFree.rend(),
                                      [&](const LotteryFreeItem& item) { return item.Minutes <= minutes; });
    return reached == LimitFree.rend() ? 0 : reached->FreeCount;
}

int LotteryReference::GetCurrentFreeCount() const
{
    const auto* player = MainPlayer::Instance();
    // Without a player the time counts as 0 minutes.
    return GetFreeCount(player ? player->OnlineTimeLength() : 0);
}

} // namespace Client
