/*
 * Reads the dialogue rows and finds one by its stage, which takes a walk through the table because
 * rows are indexed by Id.
 */
#include "framework/tables/battle/DungeonReference.h"

#include "framework/Global.h"

namespace Client {

void DungeonReference::ReadTxt(CArchiveRecord& ar)
{
    CReference::ReadTxt(ar);
    StageId = ar.ReadInt();
    Icon = ar.ReadText();
    Country = ar.ReadEnum<Nation>();
    Dialog = ar.ReadText();
    Kind = ar.ReadInt();
    // A cell of 2 makes GetDuration return 5, with WordShowTime added.
    Duration = ar.ReadFloat();
}

const DungeonReference* DungeonReference::FindDR(int stageId)
{
    // The first match in table order wins; null if there is none.
    return Find([&](const DungeonReference& row) { return row.StageId == stageId; });
}

std::shared_ptr<Engine::Sprite> DungeonReference::GetIconSprite() const
{
    return Global::LoadSprite("dungeonicon", Icon);
}

std::shared_ptr<Engine::Sprite> DungeonReference::GetCountrySprite() const
{
    return Global::GetNationSprite(Country);
}

} // namespace Client
