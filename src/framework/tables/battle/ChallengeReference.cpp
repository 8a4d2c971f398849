/*
 * Reads a challenge's columns in order and loads its pictures by the names kept in the row.
 */
#include "framework/tables/battle/ChallengeReference.h"

#include "framework/Global.h"

namespace Client {

void ChallengeReference::ReadTxt(CArchiveRecord& ar)
{
    CReference::ReadTxt(ar);
    // "12" makes stage 12 both the start and the end; "12|15" ends at 15.
    StageId = ParseInts(ar.ReadText());
    BossIcon = ar.ReadText();
    BossName = ar.ReadText();
    BoxId = ar.ReadInt();
    StarLevel = ar.ReadInt();
    // Needs two values, as GetClampEndStageId calls at(1). "10|14" gives a count of 5.
    ClampStageId = ParseInts(ar.ReadText());
    LoseReturnStageId = ar.ReadInt();
    ReliveCount = ar.ReadInt();
    WinReturnStageId = ar.ReadInt();
    MapName = ar.ReadText();
    Icon = ar.ReadText();
    OpenDesc = ar.ReadText();
    OpenDropBoxId = ar.ReadInt();
    CountryName = ar.ReadText();
}

std::shared_ptr<Engine::Sprite> ChallengeReference::GetBossSprite() const
{
    return Global::LoadSprite("bossicon", BossIcon);
}

std::shared_ptr<Engine::Sprite> ChallengeReference::GetIconSprite() const
{
    return Global::LoadSprite("dunsmallicon", Icon);
}

} // namespace Client
