/*
 * Loads the chip rows and finds them by level, or by level, type and quality together. The
 * property columns are kept as lists of floats and the two skill columns as lists of ints; drawing
 * a value from them is left to the callers.
 */
#include "framework/tables/items/ChipReference.h"

#include "framework/Global.h"

namespace Client {

// The reads carry no column names, so their order alone ties a column to its field. A column added
// or moved in the table needs the same change here, or the later fields take the wrong values.
void ChipReference::ReadTxt(CArchiveRecord& ar)
{
    CReference::ReadTxt(ar);
    ChipType = ar.ReadEnum<Client::ChipType>();
    Quality = ar.ReadInt();
    ObtainCount = ar.ReadInt();
    Level = ar.ReadInt();
    IPArmor = ParseFloats(ar.ReadText());
    IPMainWeaponDamage = ParseFloats(ar.ReadText());
    IPEXWeaponDamage = ParseFloats(ar.ReadText());
    IPStability = ParseFloats(ar.ReadText());
    IPBulletDamage = ParseFloats(ar.ReadText());
    IPArnorPercent = ParseFloats(ar.ReadText());
    IPLastDamage = ParseFloats(ar.ReadText());
    IPLastArmor = ParseFloats(ar.ReadText());
    IPGetChip = ParseFloats(ar.ReadText());
    IPLuck = ParseFloats(ar.ReadText());
    IPNBulletDamage = ParseFloats(ar.ReadText());
    IPLBulletDamage = ParseFloats(ar.ReadText());
    IPSBulletDamage = ParseFloats(ar.ReadText());
    IPHBulletDamage = ParseFloats(ar.ReadText());
    IPElevateSkyDamage = ParseFloats(ar.ReadText());
    IPElevateLandDamage = ParseFloats(ar.ReadText());
    IPElevateBossDamage = ParseFloats(ar.ReadText());
    IPBaseAttackPoint = ParseFloats(ar.ReadText());
    IPShotSpeed = ParseFloats(ar.ReadText());
    IPCost = ParseFloats(ar.ReadText());
    IPReduceSkyDamage = ParseFloats(ar.ReadText());
    IPReduceLandDamage = ParseFloats(ar.ReadText());
    IPReduceBossDamage = ParseFloats(ar.ReadText());
    PassiveSkill = ParseInts(ar.ReadText());
    MainSkill = ParseInts(ar.ReadText());
    Icon = ar.ReadText();
}

// Gathers pointers to the rows of that level, whatever their type or quality.
std::vector<const ChipReference*> ChipReference::FindChips(int chipLevel)
{
    return FindAll([&](const ChipReference& row) { return row.Level == chipLevel; });
}

// All three keys must be equal; there is no fallback to a nearby level or quality.
const ChipReference* ChipReference::FindChip(int chipLevel, Client::ChipType chipType, int quality)
{
    return Find([&](const ChipReference& row) {
        return row.Level == chipLevel && row.ChipType == chipType && row.Quality == quality;
    });
}

// Icon is the sprite's name within the "chipicon" atlas.
std::shared_ptr<Engine::Sprite> ChipReference::GetIconSprite() const
{
    return Global::LoadSprite("chipicon", Icon);
}

} // namespace Client
