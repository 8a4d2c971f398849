#pragma once

#include "framework/enums/BattleEnums.h"
#include "framework/tables/CReferenceManager.h"

namespace Client {

// A segment: the stages after one boss stage up to and including the next.
struct RefBossData {
    int PrevBossStageId = 0; // its first stage
    int NextBossStageId = 0; // its last
};

// One stage of the chain, with its waves.
class StageReference : public CReferenceManager<StageReference> {
public:
    static constexpr std::string_view FileName = "stage_temp.txt";

    void ReadTxt(CArchiveRecord& ar) override;

    Client::StageKind GetStageKind() const { return StageKind; }
    bool IsBoss() const { return StageKind == Client::StageKind::Boss; }
    int GetMonsterCount() const { return static_cast<int>(MonList.size()); }
    // -1 outside the list.
    int GetMonsterId(int index) const;

    const RefBossData& CurrentBossData() const { return *m_BossData; }
    // The number of stages in this one's segment, and its place among them, from 1.
    int GetBossMaxValue() const { return m_BossData->NextBossStageId - m_BossData->PrevBossStageId + 1; }
    int GetBossCurValue() const { return Id - m_BossData->PrevBossStageId + 1; }

    Client::StageKind StageKind{};
    std::vector<int> MonList; // role ids, in the order of spawning
    float AwardParameter = 0; // raises the gold by this fraction
    float FastRefreshInterval = 0;
    float SlowRefreshInterval = 0;
    float MonHpCorrect = 0; // raises hit points and attack by this fraction
    float MonAttackCorrect = 0;
    int BackgroundAudioId = 0;
    int GroupRefreshTimes = 0;               // monsters in a group
    std::vector<float> RefreshGroupInterval; // the shortest and the longest pause between groups
    std::string EnterEffect;
    std::string HintText; // any text marks a stage that ends with the world-rank banner
    int ChallengeId = 0;  // the challenge that guards the way on

private:
    void JoinSegment();

    std::shared_ptr<const RefBossData> m_BossData = std::make_shared<RefBossData>();
};

} // namespace Client
