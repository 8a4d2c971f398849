#pragma once

#include "framework/tables/CReferenceManager.h"

namespace Client {

// A mission. Of the goals, only that of its kind counts.
class MissionReference : public CReferenceManager<MissionReference> {
public:
    static constexpr std::string_view FileName = "task.txt";

    void ReadTxt(CArchiveRecord& ar) override;

    // The missions that a stage offers; empty when there are none.
    static std::span<const MissionReference* const> GetMissionList(int stageId);
    MissionKind GetMissionKind() const;
    int GetFinishValue() const;

    int Kind = 0;
    int KillMonsterCount = 0;
    int KillStageCount = 0;
    int KillBossCount = 0;
    int UsePet = 0;
    int UpgradeAttack = 0;
    int KillMonsterId = 0;
    int SellItemCount = 0;
    std::vector<int> BoxIds;
    std::vector<int> AdvBoxIds; // the reward when it is opened with a video
    std::string TaskName;
    int StageCondition = 0; // the stage that offers it
};

} // namespace Client
