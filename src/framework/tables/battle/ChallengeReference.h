#pragma once

#include "framework/tables/CReferenceManager.h"

namespace Client {

// A boss challenge.
class ChallengeReference : public CReferenceManager<ChallengeReference> {
public:
    static constexpr std::string_view FileName = "reward.txt";

    void ReadTxt(CArchiveRecord& ar) override;

    int GetEnterStageId() const { return StageId.at(0); }
    int GetLeaveStageId() const { return StageId.at(StageId.size() > 1 ? 1 : 0); }
    int GetClampBeginStageId() const { return ClampStageId.at(0); }
    int GetClampEndStageId() const { return ClampStageId.at(1); }
    int GetClampStageCount() const { return GetClampEndStageId() - GetClampBeginStageId() + 1; }
    const std::string& GetRegion() const { return CountryName; }
    std::shared_ptr<Engine::Sprite> GetBossSprite() const;
    std::shared_ptr<Engine::Sprite> GetIconSprite() const;

    std::vector<int> StageId; // where it begins and, if elsewhere, where it ends
    std::string BossIcon;     // also the template of the boss's interface model
    std::string BossName;
    int BoxId = 0;
    int StarLevel = 0;
    std::vector<int> ClampStageId; // the first and the last stage at which it is offered
    int LoseReturnStageId = 0;
    int ReliveCount = 0;
    int WinReturnStageId = 0;
    std::string MapName;
    std::string Icon;
    std::string OpenDesc;
    int OpenDropBoxId = 0;
    std::string CountryName;
};

} // namespace Client
