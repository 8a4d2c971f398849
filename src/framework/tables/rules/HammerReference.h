#pragma once

#include "framework/tables/CReferenceManager.h"

namespace Client {

// The hammer bonus, and plain taps, in a range of stages.
class HammerReference : public CReferenceManager<HammerReference> {
public:
    static constexpr std::string_view FileName = "click_monster.txt";

    void ReadTxt(CArchiveRecord& ar) override;

    static const HammerReference* FindHR(int stageId);
    bool ContainStage(int stageId) const { return InRange(ClampStageId, stageId); }

    std::vector<int> ClampStageId; // one stage, or the first and the last
    int DamagePoint = 0;           // of a tap during the countdown
    int BaseMoney = 0;
    int ClickCount = 0; // taps for each `MoneyChange` of extra gold
    int MoneyChange = 0;
    float WoundPercent = 0; // the fraction of a boss's hit points for each box
    int BoxId = 0;
    std::string HitEffect;
    float Duration = 0;
    int NormalDamagePoint = 0; // of any other tap
    float HitRadius = 0;
    std::string ClickEffect;
    float ExplodeDelay = 0;
    std::string ExplodeEffect;
};

} // namespace Client
