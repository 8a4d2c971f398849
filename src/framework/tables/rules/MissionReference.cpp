/*
 * Files each mission under the stage that offers it as soon as its row is read, so that a stage's
 * missions are found without a search. A mission's kind then picks the one goal column that gives
 * its finish value.
 */
#include "framework/tables/rules/MissionReference.h"

namespace Client {

namespace {

Engine::RunLocal<std::unordered_map<int, std::vector<const MissionReference*>>> s_MissionRefList; // by stage id

} // namespace

// The index keeps `this`, so a row must stay at its address once it has been read.
void MissionReference::ReadTxt(CArchiveRecord& ar)
{
    Id = ar.ReadInt();
    Kind = ar.ReadInt();
    KillMonsterCount = ar.ReadInt();
    KillStageCount = ar.ReadInt();
    KillBossCount = ar.ReadInt();
    UsePet = ar.ReadInt();
    UpgradeAttack = ar.ReadInt();
    KillMonsterId = ar.ReadInt();
    SellItemCount = ar.ReadInt();
    BoxIds = ParseInts(ar.ReadText());
    AdvBoxIds = ParseInts(ar.ReadText());
    TaskName = ar.ReadText();
    StageCondition = ar.ReadInt();
    (*s_MissionRefList)[StageCondition].push_back(this);
}

std::span<const MissionReference* const> MissionReference::GetMissionList(int stageId)
{
    // Looking up a stage without missions adds an empty list for it.
    return (*s_MissionRefList)[stageId];
}

MissionKind MissionReference::GetMissionKind() const
{
    // A negative kind, such as -1, counts as KillMonster.
    return Kind < 0 ? MissionKind::KillMonster : static_cast<MissionKind>(Kind);
}

int MissionReference::GetFinishValue() const
{
    switch (GetMissionKind()) {
    case MissionKind::KillStage: return KillStageCount;
    case MissionKind::KillBoss: return KillBossCount;
    case MissionKind::UsePet: return UsePet;
    case MissionKind::UpgradeAttack: return UpgradeAttack;
    case MissionKind::KillMonsterId: return KillMonsterId;
    case MissionKind::SellItem: return SellItemCount;
    default: return KillMonsterCount;
    }
}

} // namespace Client
