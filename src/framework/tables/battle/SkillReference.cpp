/*
 * Reads a skill's columns in order. The second column is LogicId and there is none for Name, so
 * CReference::ReadTxt is not used.
 */
#include "framework/tables/battle/SkillReference.h"

#include <algorithm>

namespace Client {

void SkillReference::ReadTxt(CArchiveRecord& ar)
{
    Id = ar.ReadInt();
    LogicId = ar.ReadInt();
    Cooldown = ar.ReadFloat();
    DamageRate = ar.ReadFloat();
    BulletId = ar.ReadInt();
    Desc = ar.ReadText();
    BulletSpeed = ar.ReadFloat();
    ShotCount = ar.ReadInt();
    ShotInterval = ar.ReadFloat();
    BoomRange = ar.ReadInt();
    AngleWeaken = ar.ReadFloat();
    AngleRange = ar.ReadFloat();
    Duration = ar.ReadInt();
    ShakeTime = ar.ReadFloat();
    BeatBackRate = ar.ReadFloat();
    BeatBackPower = ar.ReadFloat();
    // For these flags any number but 0 is true, and a cell that does not parse is false.
    IsPenetrate = ar.ReadBool();
    IsAim = ar.ReadBool();
    ShotSpeedEase = ar.ReadInt();
    IsLock = ar.ReadBool();
    Radius = ar.ReadFloat();
    BulletCount = ar.ReadInt();
    RotationSpeed = ar.ReadFloat();
}

SkillType SkillReference::GetSkillType() const
{
    // A LogicId below SkillNormal counts as SkillNormal; a higher one passes unchanged, even if
    // the enum has no name for it.
    return std::max(static_cast<SkillType>(LogicId), SkillType::SkillNormal);
}

} // namespace Client
