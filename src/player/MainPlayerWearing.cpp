#include "player/MainPlayer.h"

#include "framework/Global.h"
#include "framework/enums/GameEnums.h"
#include "framework/tables/battle/ModelReference.h"
#include "framework/tables/battle/RoleReference.h"
#include "framework/texts/GameColor.h"
#include "framework/texts/GameText.h"
#include "player/items/ClientBody.h"
#include "player/items/ClientPet.h"
#include "player/items/ClientWeapon.h"
#include "ui/hints/TextManager.h"
#include "world/cameras/GameCamera.h"
#include "world/models/RoleModel.h"

namespace Client {

namespace {

void PlaySwapEffect(RoleModel& model)
{
    Engine::Transform* mount = model.GetChild("weapon_1");
    if (!mount)
        mount = model.GetChild("weapon");
    if (mount)
        Global::PlayEffect(model.ModelRef()->SwapWeapon, mount->Position(), Global::OwnLifetime, mount);
}

} // namespace

void MainPlayer::WearEquip(ClientEquip* newEquip)
{
    // A prompt may outlive its item.
    if (!IsInBag(newEquip))
        return;
    const EquipType type = newEquip->GetEquipType();
    if (type == EquipType::Weapon) {
        if (IsShowModel())
            PlaySwapEffect(*GetRoleModel());
        BagSetWeaponReady(newEquip);
    } else if (type == EquipType::Pet) {
        if (newEquip->IsWear())
            return;
        if (GetFightPetCount() >= m_MaxPet) {
            Framework::TextManager::ShowHintText(GameColor::TextError, true, GameText::GetText(GameTextID::PartnerUp));
            return;
        }
    }

    Player::WearEquip(newEquip);
    if (type == EquipType::Pet && newEquip->IsWear())
        ExecuteMission(MissionKind::UsePet, 1);
}

void MainPlayer::DisplayBody(int appearanceId)
{
    Player::DisplayBody(appearanceId);
    if (GameCamera* camera = Global::GetCamera2D(); camera && IsShowModel())
        camera->SetFollower(GetRoleModel()->GetTransform(), false);
}

void MainPlayer::OnCreateModel(RoleModel*)
{
    if (GetWeapon())
        DisplayEquip(GetWeapon()->AppearanceId());
    else
        WearEquip(ObtainNormalWeapon());

    // Whatever rode on an earlier model goes with it at the end of this frame.
    m_HammerTop = nullptr;
    m_SpriteOpenBox = nullptr;
    CreateHammerMarker();
    if (!m_TaskItems.empty())
        OpenBoxBar();
}

std::vector<const ClientItem*> MainPlayer::WornItems() const
{
    auto worn = Player::WornItems();
    for (int hole = 0; hole < HoleGroup::HoleCount; ++hole)
        if (const ClientChip* chip = GetHoleChip(static_cast<HolePart>(hole)))
            worn.push_back(chip);
    return worn;
}

void MainPlayer::CreateAllFightPet()
{
    EnlistWornPets();
    Player::CreateAllFightPet();
}

void MainPlayer::EnlistWornPets()
{
    if (m_FightPets.empty())
        for (const auto& equip : m_EquipBag)
            if (auto pet = std::dynamic_pointer_cast<ClientPet>(equip); pet && pet->IsWear())
                m_FightPets.push_back(std::move(pet));
}

// The saved hit points already contain the factors of these items, so they go back on without any.
void MainPlayer::RestoreWornItems()
{
    for (const auto& equip : m_EquipBag) {
        if (!equip->IsWear())
            continue;
        if (auto* weapon = dynamic_cast<ClientWeapon*>(equip.get()))
            SetupMainWeapon(weapon);
        else if (auto* body = dynamic_cast<ClientBody*>(equip.get()))
            SetupBody(body);
    }
    EnlistWornPets();
    // A pet that was saved dead would otherwise come back with the hit points of a new one.
    for (const auto& pet : m_FightPets)
        if (pet->GetCurHp() <= 0)
            pet->SetCurHp(pet->GetMaxHp());

    // Every run starts on N.
    if (GetWeapon() && GetWeapon()->GetWeaponKind() != WeaponKind::N_WEAPON)
        WearEquip(ObtainNormalWeapon());
}

// N weapons can be sold while another kind is worn. Without one the machine would stand helpless as soon as its
// ammunition ran out, so the last resort is a new one of the kind that it started with.
ClientEquip* MainPlayer::ObtainNormalWeapon()
{
    if (ClientEquip* ready = BagFindReadyWeapon(WeaponKind::N_WEAPON))
        return ready;
    if (ClientEquip* standard = BagFindEquip(Row().DefaultWeaponId))
        return standard;
    ClientEquip* best = nullptr;
    for (const auto& equip : m_EquipBag)
        if (equip->GetWeaponKind() == WeaponKind::N_WEAPON && equip->CompareBetter(best))
            best = equip.get();
    if (!best && BagCreateEquip(Row().DefaultWeaponId, 1))
        best = BagFindEquip(Row().DefaultWeaponId);
    return best;
}

} // namespace Client
