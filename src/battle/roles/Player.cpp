/*
 * Manages the machine's fighting pets, its armour and attack levels, its body and its healing.
 * JoinFightPet builds a pet from its item, applies the armour of what is worn, lists the item and
 * brings in the model; RestPetByIndex takes the pet out again. The order of these steps keeps
 * armour from being counted twice, because listed pets are worn items too. Level and equipment
 * changes go out as events, to which the pets are connected.
 */
#include "battle/roles/Player.h"

#include "battle/GameManager.h"
#include "battle/ai/AIPetComponent.h"
#include "battle/roles/Pet.h"
#include "engine/core/text/Format.h"
#include "framework/texts/GameColor.h"
#include "framework/texts/GameText.h"
#include "player/items/ClientBody.h"
#include "player/items/ClientPet.h"
#include "player/items/ClientWeapon.h"
#include "player/progress/LevelData.h"
#include "ui/GuiCanvas.h"
#include "ui/hints/HintTextManager.h"
#include "ui/hints/TextManager.h"
#include "world/models/RoleModel.h"

namespace Client {

using Framework::FontIndex;

namespace {

void ShowHealing(const RoleModel& model, float amount)
{
    const Framework::HintInfo info(/*fromScale=*/0.6f, /*toScale=*/1.2f, /*scaleSeconds=*/0.2f, /*offset=*/{0, 120},
                                   /*moveSeconds=*/0.6f, /*fadeSeconds=*/0.1f);
    Framework::HintTextManager::ShowText(Gui::GuiCanvas::WorldToScreenPoint(model.GetDamagePos()),
                                         Engine::Format("+{0:f0}", amount), FontIndex::FontPlayerCureHP, info);
}

} // namespace

Player::Player(RoleCamp camp, const RoleReference* row)
    : Role(camp, row), m_LevelArmor(std::make_unique<ArmorLevel>()), m_LevelAttack(std::make_unique<AttackLevel>())
{}

Player::~Player() = default;

// This neither lists the item nor applies the armour of worn items; JoinFightPet does both.
Pet* Player::CreatePet(ClientPet* item)
{
    if (!item)
        return nullptr;
    const auto pet = Pet::Create(*this, *item);
    item->SetPet(pet);
    item->SetIsWear(true);
    pet->AddComponent<AIPetComponent>();
    // Either way the item learns the result: one that read as dead could not be sent to rest.
    if (item->GetCurHp() > 0)
        pet->SetHp(item->GetCurHp(), item->GetMaxHp());
    else
        pet->SetHp(pet->MaxHp(), 0);
    return pet.get();
}

Pet* Player::JoinFightPet(ClientPet* item)
{
    Pet* pet = CreatePet(item);
    if (pet) {
        // Its own item's armour comes when the item is set up.
        pet->PutOnMasterItems();
        // Listed only after PutOnMasterItems: WornItems includes the listed pets, so the new item
        // would otherwise be in that factor already.
        m_FightPets.push_back(Share(item));
        pet->CreateModel();
    }
    return pet;
}

ClientPet* Player::GetFightPet(int index) const
{
    return index >= 0 && index < GetFightPetCount() ? m_FightPets[index].get() : nullptr;
}

int Player::FindFightPetIndex(std::uint32_t petUid) const
{
    const auto found = std::ranges::find(m_FightPets, petUid, &ClientPet::UniqueId);
    return found == m_FightPets.end() ? -1 : static_cast<int>(found - m_FightPets.begin());
}

bool Player::RestPetByIndex(int index)
{
    // This shared pointer keeps the item alive after it is erased from the list, for the calls
    // that follow. An index out of range, such as the -1 of an unknown uid, ends here as null.
    const auto item = Share(GetFightPet(index));
    if (!item)
        return false;
    if (item->GetCurHp() <= 0) {
        Framework::TextManager::ShowHintText(GameColor::TextError, true, GameText::GetText(GameTextID::DeathDevice));
        return false;
    }
    // The pet is gone before its own item comes off, and it gains every worn item's armour anew when it joins.
    if (Pet* pet = item->GetPet())
        pet->TakeOffMasterItems();
    else
        item->ScaleHp(1 / PetArmorFactor());
    item->Rest();
    if (Pet* pet = item->GetPet())
        GameManager::Instance().RemoveRole(*pet, true);
    item->SetPet({});
    // The item stays listed until now because the factor taken off above must include its own
    // armour as well.
    std::erase(m_FightPets, item);
    OnItemUnset(item.get());
    onWearEquip(item.get(), nullptr);
    return true;
}

void Player::SetArmorLevel(int level, bool fullHp)
{
    // An unchanged or refused level leaves the hit points alone and raises no event.
    if (level == m_LevelArmor->Level() || !m_LevelArmor->SetLevel(level))
        return;
    if (fullHp) {
        // Filling the hit points would revive a dead machine, so its death is noted first and
        // restored afterwards.
        const bool wasDead = IsDead();
        ResetArmorLevel();
        if (wasDead)
            SetHp(0, 0);
    } else {
        // The gain goes to both numbers: with 20, 40 of 100 becomes 60 of 120, and the 60 missing
        // points stay missing.
        const int gain = m_LevelArmor->CalcAscentPoint(BasicHp());
        AdjustHp(Engine::SaturatingAdd(CurHp(), gain), Engine::SaturatingAdd(MaxHp(), gain));
    }
    // Raised last, because the pets read the new level from LevelArmor in their handlers.
    onArmorLevelChanged(level, fullHp);
}

void Player::SetAttackLevel(int level)
{
    m_LevelAttack->SetLevel(level);
}

bool Player::SetupBody(ClientBody* newBody)
{
    // Null takes the body off, and gives false when none was worn.
    if (newBody == GetCurrentBody())
        return false;
    if (m_GameBody)
        m_GameBody->SetIsWear(false);
    if (newBody)
        newBody->SetIsWear(true);
    m_GameBody = Share(newBody);
    return true;
}

void Player::DisplayEquip(int appearanceId)
{
    if (RoleModel* model = GetRoleModel())
        model->DisplayEquip(appearanceId - 1);
}

bool Player::TryWearEquip(const ClientEquip* equip) const
{
    return equip && !equip->IsWear();
}

double Player::PetArmorFactor() const
{
    double factor = 1;
    // Factors are multiplied, not summed: PetArmor totals of 0.1 and 0.2 give 1.1 * 1.2 = 1.32.
    // That lets one item's share be divided out by itself when it is unset.
    for (const ClientItem* worn : WornItems())
        factor *= Pet::ArmorFactor(*worn);
    return factor;
}

std::vector<const ClientItem*> Player::WornItems() const
{
    // The pointers are borrowed, so the list is for immediate use and must not be kept while
    // equipment changes.
    std::vector<const ClientItem*> worn;
    if (GetWeapon())
        worn.push_back(GetWeapon());
    if (m_GameBody)
        worn.push_back(m_GameBody.get());
    for (const auto& pet : m_FightPets)
        worn.push_back(pet.get());
    return worn;
}

bool Player::RecoverHP(float percent)
{
    const float amount = static_cast<float>(MaxHp()) * percent;
    // Written as a negated comparison so that an amount that is not a number is refused along with
    // zero and negative ones.
    if (IsDead() || !(amount > 0))
        return false;
    SetHp(Engine::SaturatingAdd(CurHp(), Engine::ToInt(amount)), 0);
    // The amount shown is the full share of the maximum, however few points were missing.
    if (const RoleModel* model = GetRoleModel())
        ShowHealing(*model, amount);
    Framework::TextManager::ShowHintText(GameColor::TextGetItem, false, GameText::GetText(GameTextID::RecoverHP),
                                         amount);
    return true;
}

} // namespace Client
