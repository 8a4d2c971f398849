/*
 * Loads equipment rows and answers questions about their properties, weapon kind and icons. A
 * property is found in two steps: its kind gives an index, and that index with a level gives the
 * value. Attack points and cooldown are both such lookups.
 */
#include "framework/tables/items/EquipReference.h"

#include "engine/core/text/Format.h"
#include "engine/core/text/Json.h"
#include "framework/Global.h"

#include <algorithm>

namespace Client {

void EquipReference::ReadTxt(CArchiveRecord& ar)
{
    CReference::ReadTxt(ar);
    Desc = ar.ReadText();
    EquipType = ar.ReadEnum<Client::EquipType>();
    // This list and PropertiesValue run in parallel: entry i of one belongs to entry i of the
    // other. Both are appended to, so the row must start out empty.
    for (const int kind : ParseInts(ar.ReadText()))
        PropertiesKind.push_back(static_cast<PropertyKind>(kind));
    // Semicolons separate the properties; each part holds one property's values by level.
    for (const auto& levels : ParseStrings(ar.ReadText(), ';'))
        PropertiesValue.push_back(ParseFloats(levels));
    PassiveSkills = ParseInts(ar.ReadText());
    RanPassiveSkills = ParseInts(ar.ReadText());
    RanPassiveTimes = ar.ReadInt();
    BulletKind = ar.ReadInt();
    DefaultSkills = ParseInts(ar.ReadText());
    Vigour = ar.ReadInt();
    Quality = ar.ReadInt();
    BulletCost = ar.ReadInt();
    AppearanceId = ar.ReadInt();
    FirePoint = ar.ReadText();
    AttackDistance = ar.ReadFloat();
    AttackAnimName = ar.ReadText(CArchiveRecord::None);
    DieAnimName = ar.ReadText(CArchiveRecord::None);
    DieEffect = ar.ReadText(CArchiveRecord::None);
    DieEffectOffset = ParseFloats(ar.ReadText());
    DieEffectDelay = ar.ReadFloat();
    DieShadowOffset = ParseVector2(ar.ReadText());
    Icon = ar.ReadText();
    RoleId = ar.ReadInt();
}

// BulletKind is a plain number from the table, so anything outside the N_WEAPON to L_WEAPON range
// becomes Null.
WeaponKind EquipReference::GetWeaponKind() const
{
    const auto kind = static_cast<WeaponKind>(BulletKind);
    return kind >= WeaponKind::N_WEAPON && kind <= WeaponKind::L_WEAPON ? kind : WeaponKind::Null;
}

int EquipReference::FindIndexByPropertyKind(PropertyKind kind) const
{
    const auto found = std::ranges::find(PropertiesKind, kind);
    return found == PropertiesKind.end() ? -1 : static_cast<int>(found - PropertiesKind.begin());
}

float EquipReference::GetPropertyValue(int propertyIndex, int level) const
{
    // The index is tested before the level because the last test already uses it. Levels count
    // from 1: index 1 at level 3 reads PropertiesValue[1][2].
    if (propertyIndex < 0 || propertyIndex >= std::ssize(PropertiesValue) || level < 1 ||
        level > std::ssize(PropertiesValue[propertyIndex]))
        throw Engine::DataError(
            Engine::Format("{0}: item {1} has no value at level {2} in list {3}", FileName, Id, level, propertyIndex));
    return PropertiesValue[propertyIndex][level - 1];
}

// A missing property gives 0, but a property that is present without a value for that level still
// throws.
float EquipReference::FindPropertyValue(PropertyKind kind, int level) const
{
    const int index = FindIndexByPropertyKind(kind);
    return index < 0 ? 0 : GetPropertyValue(index, level);
}

int EquipReference::GetAttackPoint(int level) const
{
    return Engine::ToInt(FindPropertyValue(PropertyKind::AttackBasePoint, level));
}

// The cooldown is stored under the ShotSpeed property and returned unconverted.
float EquipReference::GetCooldown(int level) const
{
    return FindPropertyValue(PropertyKind::ShotSpeed, level);
}

std::shared_ptr<Engine::Sprite> EquipReference::GetIconSprite() const
{
    return Global::LoadSprite("equipicon1", Icon);
}

// The three icon getters use the same Icon name in different atlases, so each atlas needs a sprite
// of that name.
std::shared_ptr<Engine::Sprite> EquipReference::GetSquareIconSprite() const
{
    return Global::LoadSprite("equipicon2", Icon);
}

std::shared_ptr<Engine::Sprite> EquipReference::GetDropIconSprite() const
{
    return Global::LoadSprite("dropicon", Icon);
}

} // namespace Client
