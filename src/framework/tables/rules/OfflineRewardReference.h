#pragma once

#include "framework/tables/CReferenceManager.h"

namespace Client {

// What an hour away earns in a range of stages.
class OfflineRewardReference : public CReferenceManager<OfflineRewardReference> {
public:
    static constexpr std::string_view FileName = "offline_rewards.txt";

    void ReadTxt(CArchiveRecord& ar) override;

    static const OfflineRewardReference* FindORR(int stageId);
    bool ContainStage(int stageId) const;

    std::vector<int> TweenStage; // from the first value to the last
    int NormalBoxId = 0;
    int AdvanceBoxId = 0;  // when it is opened with a video
    int MaxTimeLength = 0; // hours
};

} // namespace Client
