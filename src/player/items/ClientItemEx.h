#pragma once

#include "battle/passives/PassiveSkillList.h"
#include "player/items/ClientItem.h"

namespace Client {

// An item that carries passive skills.
class ClientItemEx : public ClientItem {
public:
    explicit ClientItemEx(ItemKind kind) : ClientItem(kind) {}

    void ReadData(SerializeReader& reader) override;
    void SaveData(SerializeWriter& writer) override;
    float GetPropertyTotalValue(PropertyKind kind) const override;

    const PassiveSkillList& PSList() const { return m_PSList; }
    void AddPS(int psId);
    void AddPS(std::unique_ptr<PassiveSkill> passive);
    float GetPSPropertyTotalValue(PropertyKind kind) const;
    bool CheckWeaponForce(WeaponKind kind, PassiveWeaponForce force) const;
    void ExecuteTrigger(TriggerKind trigger, Role* role, GameTriggerArgs& args);

private:
    PassiveSkillList m_PSList;
};

} // namespace Client
