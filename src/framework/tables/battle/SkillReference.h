#pragma once

#include "framework/enums/BattleEnums.h"
#include "framework/tables/CReferenceManager.h"

namespace Client {

// A way of shooting. Times are seconds.
class SkillReference : public CReferenceManager<SkillReference> {
public:
    static constexpr std::string_view FileName = "skill_temp.txt";

    void ReadTxt(CArchiveRecord& ar) override;

    SkillType GetSkillType() const;
    bool IsRotation() const { return RotationSpeed > 0; }
    int GetShotSpeedEase() const { return ShotSpeedEase; }

    int LogicId = 0;
    float Cooldown = 0;
    float DamageRate = 0; // times the attack force
    int BulletId = 0;
    std::string Desc;
    float BulletSpeed = 0;
    int ShotCount = 0;
    float ShotInterval = 0;
    int BoomRange = 0;
    float AngleWeaken = 0;
    float AngleRange = 0;
    int Duration = 0;
    float ShakeTime = 0;
    float BeatBackRate = 0;  // a chance from 0 to 1
    float BeatBackPower = 0; // both the distance and the seconds of the stop
    bool IsPenetrate = false;
    bool IsAim = false;
    int ShotSpeedEase = 0;
    bool IsLock = false;
    float Radius = 0;
    int BulletCount = 0;
    float RotationSpeed = 0;
};

} // namespace Client
