/*
 * Reads stage rows and groups them into boss segments as they arrive. The rows of a segment share
 * one RefBossData through a run-wide pointer, so rows must be read in chain order.
 */
#include "framework/tables/battle/StageReference.h"

namespace Client {

namespace {

// The segment that is still open while the file is read.
Engine::RunLocal<std::shared_ptr<RefBossData>> s_LastBossData;

} // namespace

void StageReference::ReadTxt(CArchiveRecord& ar)
{
    CReference::ReadTxt(ar);
    StageKind = ar.ReadEnum<Client::StageKind>();
    MonList = ParseInts(ar.ReadText());
    AwardParameter = ar.ReadFloat();
    FastRefreshInterval = ar.ReadFloat();
    SlowRefreshInterval = ar.ReadFloat();
    MonHpCorrect = ar.ReadFloat();
    MonAttackCorrect = ar.ReadFloat();
    BackgroundAudioId = ar.ReadInt();
    GroupRefreshTimes = ar.ReadInt();
    RefreshGroupInterval = ParseFloats(ar.ReadText());
    EnterEffect = ar.ReadText(CArchiveRecord::None);
    HintText = ar.ReadText(CArchiveRecord::None);
    ChallengeId = ar.ReadInt();
    // Comes last because it needs Id and StageKind, both read above.
    JoinSegment();
}

int StageReference::GetMonsterId(int index) const
{
    return index >= 0 && index < GetMonsterCount() ? MonList[index] : -1;
}

void StageReference::JoinSegment()
{
    auto& open = *s_LastBossData;
    if (!open)
        open = std::make_shared<RefBossData>(RefBossData{.PrevBossStageId = Id});
    // Moves the end for the earlier rows too. With stages 1 to 5 and a boss at 5, stage 3 ends up
    // as 3 of 5.
    open->NextBossStageId = Id;
    m_BossData = open;
    if (IsBoss())
        open = nullptr;
}

} // namespace Client
