// What `Player` keeps from one run to the next: its levels and what it wears.
#include "battle/roles/Player.h"

#include "battle/roles/Pet.h"
#include "framework/Global.h"
#include "framework/schedule/ScheduleManager.h"
#include "framework/tables/battle/AudioReference.h"
#include "framework/tables/battle/ModelReference.h"
#include "framework/tables/battle/RoleReference.h"
#include "framework/texts/GameColor.h"
#include "framework/texts/GameText.h"
#include "player/items/ClientBody.h"
#include "player/items/ClientPet.h"
#include "player/items/ClientWeapon.h"
#include "player/progress/LevelData.h"
#include "player/save/SerializeReader.h"
#include "player/save/SerializeWriter.h"
#include "ui/hints/ScrollHintText.h"
#include "world/models/RoleModel.h"

namespace Client {

using Engine::ToInt;

namespace {

// Single precision on purpose: saved hit points were scaled with it.
float HpFactor(const ClientItem& item)
{
    // The two bonuses multiply: 0.5 and 0.2 give 1.5 * 1.2 = 1.8, not 1.7.
    return (1 + item.GetPropertyTotalValue(PropertyKind::ArmorPercent)) *
           (1 + item.GetPropertyTotalValue(PropertyKind::LastArmor));
}

void ShowSetupBanners(const ClientItem& item)
{
    item.ShowScrollHint();
    // A property kind without a display string gets no banner.
    for (const auto& [kind, values] : item.Properties())
        if (const std::string format = GameText::GetPropertyDisplayString(kind); !format.empty())
            Framework::ScrollHintText::ShowText(
                GameColor::TextWaring,
                Engine::Format(format, ClientItem::ToDisplayValue(kind, Global::CalcTotalValue(values))));
}

} // namespace

// Reads in the order in which `SaveData` writes. A field added, dropped or moved in one must
// change the same way in the other, or everything after it is read from the wrong place.
void Player::ReadData(SerializeReader& reader)
{
    m_MaxPet = reader.ReadInt(DefaultMaxPets);
    m_LevelArmor->ReadData(reader);
    m_LevelAttack->ReadData(reader);
    Role::ReadData(reader);
}

void Player::SaveData(SerializeWriter& writer) const
{
    writer.WriteInt(m_MaxPet);
    m_LevelArmor->SaveData(writer);
    m_LevelAttack->SaveData(writer);
    Role::SaveData(writer);
}

void Player::Relive()
{
    Role::Relive();
    Global::PlaySound(Row().BirthAudioId);
    PauseAI(Row().BirthStopTime);
}

void Player::ReliveAllPets()
{
    for (const auto& item : m_FightPets)
        if (Pet* pet = item->GetPet())
            pet->Relive();
}

void Player::CreateAllFightPet()
{
    float delay = 0;
    for (const auto& item : m_FightPets) {
        // A pet without hit points comes back with full ones; any other keeps what it has left.
        if (item->GetCurHp() <= 0)
            item->SetCurHp(item->GetMaxHp());
        if (!item->GetPet())
            CreatePet(item.get());
        // The growing delay brings the models in one after another, at 1, 2, 3 and so on. The
        // callback holds its own share of the item, but looks up the pet again, since it may be
        // gone or without a master by then.
        Framework::ScheduleManager::Schedule(
            [item] {
                if (Pet* pet = item->GetPet(); pet && pet->Master())
                    pet->CreateModel();
            },
            ++delay);
    }
}

void Player::ResetArmorLevel()
{
    // Basic hit points of 1000 and a power of 0.5 give 1500. Current and maximum are both set to
    // that, so damage taken is wiped out as well.
    const int hp = Engine::SaturatingAdd(BasicHp(), ToInt(m_LevelArmor->GetPower() * static_cast<float>(BasicHp())));
    SetHp(hp, hp);
}

void Player::AddArmorLevel(int level)
{
    SetArmorLevel(Engine::SaturatingAdd(m_LevelArmor->Level(), level), false);
    AudioReference::PlaySound(AudioKind::Upgrade);
}

void Player::AddAttackLevel(int level)
{
    SetAttackLevel(Engine::SaturatingAdd(m_LevelAttack->Level(), level));
    AudioReference::PlaySound(AudioKind::Upgrade);
}

float Player::GetPropertyTotalValue(PropertyKind kind) const
{
    return GetWeapon() ? GetWeapon()->GetPropertyTotalValue(kind) : 0;
}

// Puts the item on, shows it, and only then moves the hit point factors over and tells the
// listeners. An item that cannot be set up leaves early, with no factor touched and no listener
// called. A pet replaces nothing, so for it the old item stays null.
void Player::WearEquip(ClientEquip* newEquip)
{
    std::shared_ptr<ClientEquip> oldEquip;
    if (auto* weapon = dynamic_cast<ClientWeapon*>(newEquip)) {
        // Must be fetched before the setup puts the new weapon in its place. The shared pointer
        // also keeps the old item alive until the last listener has returned.
        oldEquip = Share(GetWeapon());
        if (!SetupMainWeapon(weapon))
            return;
        DisplayEquip(weapon->AppearanceId());
    } else if (auto* body = dynamic_cast<ClientBody*>(newEquip)) {
        oldEquip = m_GameBody;
        if (!SetupBody(body))
            return;
        DisplayBody(body->AppearanceId());
    } else if (auto* pet = dynamic_cast<ClientPet*>(newEquip); !pet || pet->IsWear() || !JoinFightPet(pet)) {
        return;
    }

    // The old factor goes out before the new one comes in. With a maximum of 1500, an old factor
    // of 1.5 and a new one of 2, it falls to 1000 and then rises to 2000.
    if (oldEquip)
        OnItemUnset(oldEquip.get());
    OnItemSetup(newEquip);
    onWearEquip(oldEquip.get(), newEquip);
}

void Player::DisplayBody(int appearanceId)
{
    const RoleModel* model = GetRoleModel();
    const ModelReference* row = ModelReference::GetReference(appearanceId);
    if (!model || !row || row == model->ModelRef())
        return;

    // Everything the new model takes over has to be read before `DestroyModel`; `model` must not
    // be used after that call.
    const Vector3 pos = Pos();
    const Vector3 facing = GetFaceDirection();
    const int weaponSlot = model->GetDisplayEquipSlotIndex();
    const bool isShown = IsShowModel();
    DestroyModel();
    DestroyHpBar();
    // This also puts the AI to idle, so a walk that the old model was on ends here.
    CreateModel(appearanceId, pos, "MainPlayer");
    if (RoleModel* newModel = GetRoleModel()) {
        newModel->DisplayEquip(weaponSlot);
        newModel->SetFaceDirection(facing);
        ShowModel(isShown);
    }
}

void Player::OnItemSetup(ClientItem* item)
{
    // The N weapon goes on whenever ammunition runs out; it is no news.
    const ClientEquip* equip = item->ToClientEquip();
    if (!equip || equip->GetEquipType() != EquipType::Weapon || equip->GetWeaponKind() != WeaponKind::N_WEAPON)
        ShowSetupBanners(*item);

    // A float does not hold every int, so even a factor of 1 would change large hit points.
    if (const float factor = HpFactor(*item); factor != 1)
        AdjustHp(ToInt(factor * static_cast<float>(CurHp())), ToInt(factor * static_cast<float>(MaxHp())));
    ScalePetsOutOfBattle(Pet::ArmorFactor(*item));
    onItemSetup(item);
}

// Undoes `OnItemSetup` by dividing by the same factor, so the item's armor properties must not
// change while it is worn.
void Player::OnItemUnset(ClientItem* item)
{
    if (const float factor = HpFactor(*item); factor != 1)
        AdjustHp(ToInt(static_cast<float>(CurHp()) / factor), ToInt(static_cast<float>(MaxHp()) / factor));
    ScalePetsOutOfBattle(1 / Pet::ArmorFactor(*item));
    onItemUnset(item);
}

// A pet that fights but that no battle has brought in yet, as on loading, hears nothing of what its master puts on.
void Player::ScalePetsOutOfBattle(double factor)
{
    for (const auto& pet : m_FightPets)
        if (!pet->GetPet())
            pet->ScaleHp(factor);
}

} // namespace Client
