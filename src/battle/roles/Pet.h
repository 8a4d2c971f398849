#pragma once

#include "battle/roles/Npc.h"

namespace Client {

class ClientItem;
class ClientPet;

// A pet item in the fight. It grows with its master and keeps its item's hit points up to date.
class Pet : public Npc {
public:
    static constexpr float ReliveSeconds = 30;

    static std::shared_ptr<Pet> Create(Player& master, ClientPet& item);
    Pet(Player& master, const RoleReference* row, ClientPet& item);

    // Null once the pet has left the fight.
    Player* Master() const;
    // The item refers back to its pet weakly.
    ClientPet* GetClientPet() const { return m_ClientPet.get(); }
    std::uint32_t PetUid() const;

    // Brings it in near its master, behind its birth effect.
    void CreateModel();
    using Role::CreateModel;

    void Exit() override;
    void Relive() override;
    void SetHp(int curHp, int maxHp) override;
    int OnCalcAttackPoint(ClientWeapon* weapon, Skill* skill) override;

    // Its hit points follow what its master puts on and takes off while it fights, and its master's armour level.
    void OnMasterSetupItem(const ClientItem& item);
    void OnMasterRemoveItem(const ClientItem& item);
    void OnMasterArmorLevelChanged();
    // While it rests its item holds hit points without the armour of anything that its master wears, so that
    // changes made in the meantime cannot be counted twice.
    void PutOnMasterItems();
    void TakeOffMasterItems();

    // What an item that its master wears multiplies a pet's hit points by.
    static double ArmorFactor(const ClientItem& item);
    // To the nearest, so that a factor taken off and put back on gives the same hit points again, if not the first
    // time then every time after, where cutting off the fraction would lose a little at every rest.
    static int ScaledHp(int hp, double factor);

protected:
    void OnDied(ClientWeapon* weapon, Skill* skill, Role* enemy) override;

private:
    void ReturnToMaster();
    void ScaleHp(double factor);

    std::weak_ptr<Player> m_Master;
    std::shared_ptr<ClientPet> m_ClientPet;
    Engine::Connections m_MasterConnections;
    // Only the last death brings it back; any other revival calls this off.
    Framework::ScopedTask m_ReturnTask;
};

} // namespace Client
