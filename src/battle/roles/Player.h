#pragma once

#include "battle/roles/Role.h"

namespace Client {

class ArmorLevel;
class AttackLevel;
class ClientBody;
class ClientEquip;
class ClientItem;
class ClientPet;
enum class PropertyKind;

// The machine as a fighter: its pets, its levels and what it wears.
class Player : public Role {
public:
    using PetList = std::vector<std::shared_ptr<ClientPet>>;

    static constexpr int DefaultMaxPets = 3;
    // How far from the machine its pets enter.
    static constexpr float PetEntryMinRadius = 2;
    static constexpr float PetEntryMaxRadius = 6;

    Player(RoleCamp camp, const RoleReference* row);
    ~Player() override;

    // The item's pet, with its AI but without a model yet; null for no item.
    Pet* CreatePet(ClientPet* item);
    Pet* JoinFightPet(ClientPet* item);
    const PetList& FightPets() const { return m_FightPets; }
    ClientPet* GetFightPet(int index) const;
    int FindFightPetIndex(std::uint32_t petUid) const;
    int GetFightPetCount() const { return static_cast<int>(m_FightPets.size()); }
    int GetMaxFightPetCount() const { return m_MaxPet; }
    void SetMaxPetCount(int value) { m_MaxPet = value; }
    // A dead pet cannot rest.
    bool RestPetByUid(std::uint32_t petUid) { return RestPetByIndex(FindFightPetIndex(petUid)); }
    bool RestPetByIndex(int index);
    void CreateAllPets() {}

    ArmorLevel& LevelArmor() const { return *m_LevelArmor; }
    AttackLevel& LevelAttack() const { return *m_LevelAttack; }
    void SetArmorLevel(int level, bool fullHp);
    void SetAttackLevel(int level);

    ClientBody* GetCurrentBody() const { return m_GameBody.get(); }
    // Also moves the worn flag. False when it is the body worn.
    bool SetupBody(ClientBody* newBody);
    void DisplayEquip(int appearanceId);
    virtual bool TryWearEquip(const ClientEquip* equip) const;
    // Whatever has been set up on the machine and not unset since: weapon, body and fighting pets.
    virtual std::vector<const ClientItem*> WornItems() const;
    // What all of those together multiply the hit points of its pets by.
    double PetArmorFactor() const;

    // Heals by that share of the maximum.
    bool RecoverHP(float percent);

    // Its progress, which is defined under player/.
    void ReadData(SerializeReader& reader) override;
    void SaveData(SerializeWriter& writer) const override;
    void Relive() override;
    void ReliveAllPets();
    virtual void CreateAllFightPet();
    void ResetArmorLevel();
    void AddArmorLevel(int level);
    virtual void AddAttackLevel(int level);
    virtual float GetPropertyTotalValue(PropertyKind kind) const;
    virtual void WearEquip(ClientEquip* newEquip);
    virtual void DisplayBody(int appearanceId);
    void OnItemSetup(ClientItem* item);
    void OnItemUnset(ClientItem* item);

    Engine::Event<ClientItem*> onItemSetup;
    Engine::Event<ClientItem*> onItemUnset;
    // The old and the new; either may be null.
    Engine::Event<ClientEquip*, ClientEquip*> onWearEquip;
    // The level, and whether the hit points were filled.
    Engine::Event<int, bool> onArmorLevelChanged;

protected:
    PetList m_FightPets;
    std::shared_ptr<ClientBody> m_GameBody;
    std::unique_ptr<ArmorLevel> m_LevelArmor;
    std::unique_ptr<AttackLevel> m_LevelAttack;
    int m_MaxPet = DefaultMaxPets;

private:
    void ScalePetsOutOfBattle(double factor);
};

} // namespace Client
