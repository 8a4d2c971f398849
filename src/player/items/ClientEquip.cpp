/*
 * Builds an item from an equipment row and a level, saves and reloads it, and answers most
 * questions about it straight from that row. Construction fills the passive skill list and the
 * property list; a loaded item takes both from the save instead, and Init does not run again.
 * Loading looks the row up anew and may find none, and the getters that read the row follow the
 * pointer without a check, so EquipRef has to be tested first on a loaded item.
 */
#include "player/items/ClientEquip.h"

#include "battle/passives/PassiveSkillReference.h"
#include "framework/tables/items/EquipReference.h"
#include "framework/texts/GameColor.h"
#include "framework/texts/GameText.h"
#include "player/save/SavedRow.h"
#include "player/save/SerializeWriter.h"
#include "ui/hints/ScrollHintText.h"

#include <stdexcept>

namespace Client {

ClientEquip::ClientEquip(const EquipReference* row, int level)
    : ClientItemEx(ItemKind::Equip), m_EquipRef(row), m_Level(level)
{
    // Init dereferences the row, so the check comes before it. The constructor that takes an id
    // ends up here too, with whatever row the lookup gave.
    if (!row)
        throw std::invalid_argument("Equipment needs a row");
    Init();
}

ClientEquip::ClientEquip(int id, int level) : ClientEquip(EquipReference::GetReference(id), level) {}

void ClientEquip::Init()
{
    const EquipReference& row = *m_EquipRef;
    for (const int id : row.PassiveSkills)
        AddPS(id);
    // The weights stay the same from draw to draw, so one id can come up more than once.
    for (int draw = 0; draw < row.RanPassiveTimes; ++draw)
        AddPS(PassiveSkillReference::RandomIdByWeight(row.RanPassiveSkills));
    // The index ties a kind to its value at this level. A kind that is listed twice ends up as one
    // property with two values, because AddProperty appends to the entry it finds.
    for (int i = 0; i < std::ssize(row.PropertiesKind); ++i)
        AddProperty(row.PropertiesKind[i], row.GetPropertyValue(i, m_Level));
}

void ClientEquip::ReadData(SerializeReader& reader)
{
    // The order mirrors SaveData. A change on one side alone would shift all that is read after
    // it.
    ClientItemEx::ReadData(reader);
    m_Level = reader.ReadInt();
    m_IsWear = reader.ReadBool();
    m_IsReady = reader.ReadBool();
    m_EquipRef = ReadSavedRow<EquipReference>(reader);
}

void ClientEquip::SaveData(SerializeWriter& writer) const
{
    ClientItemEx::SaveData(writer);
    writer.WriteInt(m_Level);
    writer.WriteBool(m_IsWear);
    writer.WriteBool(m_IsReady);
    // Id reads the row, so an item that was loaded without one has to be dropped before it can get
    // here.
    writer.WriteInt(Id());
}

EquipType ClientEquip::GetEquipType() const
{
    return m_EquipRef->GetEquipType();
}

void ClientEquip::ShowScrollHint() const
{
    Framework::ScrollHintText::ShowText(
        GameColor::TextWaring, SetupHintSeconds,
        GameText::Format(GameTextID::EquipTips, GetQualityHexColor(), GetLevel(), GetName(), GetEquipTypeName()));
}

std::shared_ptr<Engine::Sprite> ClientEquip::GetIconSprite() const
{
    return m_EquipRef->GetIconSprite();
}

std::shared_ptr<Engine::Sprite> ClientEquip::GetSquareIconSprite() const
{
    return m_EquipRef->GetSquareIconSprite();
}

std::shared_ptr<Engine::Sprite> ClientEquip::GetTaskIconSprite() const
{
    return m_EquipRef->GetDropIconSprite();
}

const std::string& ClientEquip::GetName() const
{
    return m_EquipRef->Name;
}

int ClientEquip::GetQuality() const
{
    return m_EquipRef->Quality;
}

int ClientEquip::Id() const
{
    return m_EquipRef->Id;
}

int ClientEquip::AppearanceId() const
{
    return m_EquipRef->AppearanceId;
}

int ClientEquip::BulletCost() const
{
    return m_EquipRef->BulletCost;
}

int ClientEquip::RoleId() const
{
    return m_EquipRef->RoleId;
}

WeaponKind ClientEquip::GetWeaponKind() const
{
    return m_EquipRef->GetWeaponKind();
}

PropertyKind ClientEquip::WeaponKindToPropertyKind() const
{
    switch (GetWeaponKind()) {
    case WeaponKind::N_WEAPON: return PropertyKind::NBulletDamage;
    case WeaponKind::S_WEAPON: return PropertyKind::SBulletDamage;
    case WeaponKind::H_WEAPON: return PropertyKind::HBulletDamage;
    case WeaponKind::L_WEAPON: return PropertyKind::LBulletDamage;
    default: return PropertyKind::Null;
    }
}

std::string ClientEquip::GetEquipTypeName() const
{
    return GameText::GetEquipKindText(GetEquipType());
}

} // namespace Client
