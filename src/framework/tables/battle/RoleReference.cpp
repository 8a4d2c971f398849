/*
 * Reads a fighter's columns and turns some of the stored numbers into the enum values that callers
 * work with.
 */
#include "framework/tables/battle/RoleReference.h"

#include "engine/core/math/Random.h"

#include <algorithm>

namespace Client {

void RoleReference::ReadTxt(CArchiveRecord& ar)
{
    CReference::ReadTxt(ar);
    Desc = ar.ReadText();
    Ai = ar.ReadText();
    Hp = ar.ReadInt();
    ModelId = ar.ReadInt();
    RoleKind = ToRoleKind(ar.ReadInt());
    DropMoney = ar.ReadInt();
    MoveSpeed = ar.ReadFloat();
    DefaultWeaponId = ar.ReadInt();
    BlindZone = ar.ReadFloat();
    PetIds = ParseInts(ar.ReadText());
    HorizonKind = ar.ReadInt();
    HorizonValue = ParseFloats(ar.ReadText());
    BirthDelay = ar.ReadFloat();
    DieAudioId = ar.ReadInt();
    BirthStopTime = ar.ReadFloat();
    BirthAudioId = ar.ReadInt();
    BirthEffect = ar.ReadText(CArchiveRecord::None);
    Weakness = ar.ReadEnum<RoleWeakness>();
}

RoleKind RoleReference::ToRoleKind(int kind)
{
    // Inside the class the member RoleKind hides the enum, hence Client::RoleKind; before "::" the
    // member is ignored. A number below Beast becomes Beast, one above Boss becomes Boss.
    return std::clamp(static_cast<Client::RoleKind>(kind), RoleKind::Beast, RoleKind::Boss);
}

RoleHorizonKind RoleReference::GetHorizonKind() const
{
    // Negative numbers all mean a circle. Others are cast unchecked.
    return HorizonKind < 0 ? RoleHorizonKind::Circle : static_cast<RoleHorizonKind>(HorizonKind);
}

RoleWeakness RoleReference::CalcWeakness() const
{
    // Values below Random are fixed weaknesses; Random itself and anything above lead to the draw.
    if (Weakness < RoleWeakness::Random)
        return Weakness;
    return static_cast<RoleWeakness>(
        Engine::Random::Range(static_cast<int>(RoleWeakness::NWeapon), static_cast<int>(RoleWeakness::Random)));
}

} // namespace Client
