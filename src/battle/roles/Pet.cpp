/*
 * Brings a pet item into the fight as a role that follows its master's fortunes. The pet listens
 * to the master's events and rescales or raises its hit points as equipment and armour level
 * change, and SetHp copies the result into the item. After a death a timer brings it back beside
 * its master, unless the master is dead or the pet already lives. Exit cuts these ties.
 */
#include "battle/roles/Pet.h"

#include "battle/roles/Player.h"
#include "battle/skills/Skill.h"
#include "framework/schedule/ScheduleManager.h"
#include "framework/tables/battle/RoleReference.h"
#include "player/items/ClientPet.h"
#include "player/items/ClientWeapon.h"
#include "player/progress/LevelData.h"

namespace Client {

namespace {
// How far from its master a pet comes back to life.
constexpr float ReturnMinRadius = 3;
constexpr float ReturnMaxRadius = 4;
} // namespace

std::shared_ptr<Pet> Pet::Create(Player& master, ClientPet& item)
{
    const RoleReference* row = RoleReference::GetReference(item.PetId());
    auto pet = Make<Pet>(master, row, item);
    if (row)
        pet->Init();
    return pet;
}

Pet::Pet(Player& master, const RoleReference* row, ClientPet& item)
    : Npc(master.Camp(), row),
      m_Master(std::static_pointer_cast<Player>(master.shared_from_this())),
      m_ClientPet(Share(&item))
{
    // The handlers hold a bare this, so they must not outlive the pet; Exit disconnects them.
    m_MasterConnections += master.onArmorLevelChanged.Connect([this](int, bool) { OnMasterArmorLevelChanged(); });
    m_MasterConnections += master.onItemSetup.Connect([this](ClientItem* worn) { OnMasterSetupItem(*worn); });
    m_MasterConnections += master.onItemUnset.Connect([this](ClientItem* worn) { OnMasterRemoveItem(*worn); });
}

Player* Pet::Master() const
{
    return m_Master.lock().get();
}

std::uint32_t Pet::PetUid() const
{
    return m_ClientPet->UniqueId();
}

void Pet::Exit()
{
    // OnMasterArmorLevelChanged uses Master() untested, so the events are cut before the master is
    // let go.
    m_MasterConnections.Clear();
    m_Master.reset();
    m_ReturnTask.Kill();
    Npc::Exit();
}

void Pet::CreateModel()
{
    const Player* master = Master();
    if (!master)
        return;
    const Vector3 pos = master->GetRoleRoundPos(Player::PetEntryMinRadius, Player::PetEntryMaxRadius);
    // The callback reuses the position of the effect, so that the pet appears where the effect
    // played. A pet that has a model already is shown and moved instead of getting a second one.
    PlayBirth(pos, [this, pos] {
        if (IsModelNull()) {
            CreateModel(Row().ModelId, pos, "pet");
        } else {
            ShowModel(true);
            SetPos(pos);
        }
    });
}

void Pet::SetHp(int curHp, int maxHp)
{
    Npc::SetHp(curHp, maxHp);
    // Read back from the role, not taken from the arguments: Player::CreatePet passes a maximum of
    // 0, which the item would otherwise store.
    m_ClientPet->SetCurHp(CurHp());
    m_ClientPet->SetMaxHp(MaxHp());
}

double Pet::ArmorFactor(const ClientItem& item)
{
    return 1.0 + item.GetPropertyTotalValue(PropertyKind::PetArmor);
}

int Pet::ScaledHp(int hp, double factor)
{
    // At 1.2, 101 hit points become 121; divided again that is 100.8, which rounds back to 101
    // where cutting would give 100.
    return factor == 1 ? hp : Engine::RoundToInt(factor * hp);
}

void Pet::ScaleHp(double factor)
{
    AdjustHp(ScaledHp(CurHp(), factor), ScaledHp(MaxHp(), factor));
}

void Pet::OnMasterSetupItem(const ClientItem& item)
{
    ScaleHp(ArmorFactor(item));
}

void Pet::OnMasterRemoveItem(const ClientItem& item)
{
    // Undoes OnMasterSetupItem, which holds as long as the item's PetArmor has not changed in
    // between.
    ScaleHp(1 / ArmorFactor(item));
}

void Pet::PutOnMasterItems()
{
    ScaleHp(Master()->PetArmorFactor());
}

void Pet::TakeOffMasterItems()
{
    ScaleHp(1 / Master()->PetArmorFactor());
}

void Pet::OnMasterArmorLevelChanged()
{
    // The master sets its new level before raising the event, so the gain is already that of the
    // new level, here worked out from the pet's own basic hit points.
    const int gain = Master()->LevelArmor().CalcAscentPoint(BasicHp());
    AdjustHp(Engine::SaturatingAdd(CurHp(), gain), Engine::SaturatingAdd(MaxHp(), gain));
}

int Pet::OnCalcAttackPoint(ClientWeapon* weapon, Skill* skill)
{
    float attack = weapon->GetAttackBasePoint();
    // The bonuses are added together before they multiply: 0.2 and 0.3 give 1.5, not 1.56. A pet
    // without a master attacks with the weapon's base alone.
    if (const Player* master = Master())
        attack *= 1 + master->GetPropertyTotalValue(PropertyKind::PetDamage) + master->LevelAttack().GetPower();
    return skill->CalcDamage(Engine::ToInt(attack));
}

void Pet::OnDied(ClientWeapon* weapon, Skill* skill, Role* enemy)
{
    Npc::OnDied(weapon, skill, enemy);
    // Whether it may return is decided when the time is up, since its master can die or the pet be
    // revived during the wait.
    m_ReturnTask = Framework::ScheduleManager::Schedule([this] { ReturnToMaster(); }, ReliveSeconds);
}

void Pet::ReturnToMaster()
{
    // A dead master revives its pets when it comes back itself, and one alive again was revived some other way.
    const Player* master = Master();
    if (!master || master->IsDead() || IsLive())
        return;
    const Vector3 pos = master->GetRoleRoundPos(ReturnMinRadius, ReturnMaxRadius);
    PlayBirth(pos, [this, pos] {
        // Its master may have revived it during the birth effect.
        if (IsDead()) {
            SetPos(pos);
            Relive();
        }
    });
}

void Pet::Relive()
{
    if (IsLive())
        return;
    m_ReturnTask.Kill();
    Npc::Relive();
    PlayAction(RoleAction::Idle);
}

} // namespace Client
