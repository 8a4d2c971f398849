/*
 * Loads the tap and hammer settings and finds the row whose stage range holds a given stage.
 */
#include "framework/tables/rules/HammerReference.h"

namespace Client {

void HammerReference::ReadTxt(CArchiveRecord& ar)
{
    Id = ar.ReadInt();
    ClampStageId = ParseInts(ar.ReadText());
    DamagePoint = ar.ReadInt();
    BaseMoney = ar.ReadInt();
    ClickCount = ar.ReadInt();
    MoneyChange = ar.ReadInt();
    // The table holds whole percents: 5 becomes 0.05. The cast comes before the division, which
    // would otherwise drop the fraction.
    WoundPercent = static_cast<float>(ar.ReadInt()) / 100;
    BoxId = ar.ReadInt();
    HitEffect = ar.ReadText();
    Duration = ar.ReadFloat();
    NormalDamagePoint = ar.ReadInt();
    HitRadius = ar.ReadFloat();
    ClickEffect = ar.ReadText();
    ExplodeDelay = ar.ReadFloat();
    ExplodeEffect = ar.ReadText();
}

const HammerReference* HammerReference::FindHR(int stageId)
{
    return Find([&](const HammerReference& row) { return row.ContainStage(stageId); });
}

} // namespace Client
