#pragma once

#include "framework/tables/CReferenceManager.h"

namespace Client {

struct LotteryFreeItem {
    int Minutes = 0;   // of play
    int FreeCount = 0; // free spins in all, once that time is reached
};

// The lucky wheel in a range of stages.
class LotteryReference : public CReferenceManager<LotteryReference> {
public:
    static constexpr std::string_view FileName = "choujiang.txt";

    void ReadTxt(CArchiveRecord& ar) override;

    static const LotteryReference* FindLotteryReference(int stageId);
    static std::vector<LotteryFreeItem> ParseItems(std::string_view text);
    bool ContainStage(int stageId) const { return InRange(ClampStageId, stageId); }
    // The free spins earned by that much play, and by the main player's.
    int GetFreeCount(int minutes) const;
    int GetCurrentFreeCount() const;

    int DrawBoxId = 0; // gives the prize
    int ShowBoxId = 0; // fills the other slots
    int ShowCount = 0;
    std::vector<int> ClampStageId;          // one stage, or the first and the last
    std::vector<LotteryFreeItem> LimitFree; // by rising minutes
};

} // namespace Client
