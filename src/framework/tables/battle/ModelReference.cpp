/*
 * Reads the look of a model cell by cell. Each read takes the next column, so a line added,
 * dropped or moved here shifts the meaning of those after it.
 */
#include "framework/tables/battle/ModelReference.h"

namespace Client {

void ModelReference::ReadTxt(CArchiveRecord& ar)
{
    CReference::ReadTxt(ar);
    IdleAnimName = ar.ReadText();
    IdleAnimSpeed = ar.ReadFloat();
    MoveAnimName = ar.ReadText();
    MoveAnimSpeed = ar.ReadFloat();
    AttackAnimName = ar.ReadText();
    AttackAnimSpeed = ar.ReadFloat();
    DieAnimName = ar.ReadText();
    DieAnimSpeed = ar.ReadFloat();
    DamageAnimName = ar.ReadText();
    DamageAnimSpeed = ar.ReadFloat();
    ShadowName = ar.ReadText();
    // Goes through ParseVector2 so that a bad number throws; ReadVector2 would turn it into 0.
    ShadowOffset = ParseVector2(ar.ReadText());
    ShadowScale = ParseVector2(ar.ReadText());
    HpOffset = ParseVector2(ar.ReadText());
    HpSize = ParseVector2(ar.ReadText());
    // Any number but 0 means bones; a cell that does not parse counts as 0.
    Kind = ar.ReadBool() ? ModelKind::BonesAnimation : ModelKind::FrameAnimation;
    DieEffect = ar.ReadText(CArchiveRecord::None);
    DieEffectOffset = ParseFloats(ar.ReadText());
    DieEffectDelay = ar.ReadFloat();
    DieShadowOffset = ParseVector2(ar.ReadText());
    SwapWeapon = ar.ReadText();
    DamageOffset = ParseVector2(ar.ReadText());
}

} // namespace Client
