#pragma once

#include "player/items/ClientEquip.h"

namespace Client {

class Pet;

// A combat partner as an item. It keeps the pet's hit points while the pet rests, and in the save.
class ClientPet : public ClientEquip {
public:
    ClientPet() = default;
    ClientPet(const EquipReference* row, int level) : ClientEquip(row, level) {}

    void ReadData(SerializeReader& reader) override;
    void SaveData(SerializeWriter& writer) const override;

    // The role row of the pet in battle.
    int PetId() const { return RoleId(); }
    void Join() { SetIsWear(true); }
    void Rest();

    // Null while no pet stands for this item in the battle.
    Pet* GetPet() const { return m_Pet.lock().get(); }
    void SetPet(std::weak_ptr<Pet> pet) { m_Pet = std::move(pet); }
    int GetCurHp() const { return m_CurHp; }
    void SetCurHp(int hp) { m_CurHp = hp; }
    int GetMaxHp() const { return m_MaxHp; }
    void SetMaxHp(int hp) { m_MaxHp = hp; }
    // Multiplies the hit points that it keeps, as a pet's are while it fights.
    void ScaleHp(double factor);

private:
    int m_CurHp = 0;
    int m_MaxHp = 0;
    std::weak_ptr<Pet> m_Pet;
};

} // namespace Client
