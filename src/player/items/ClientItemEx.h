#pragma once

#include "battle/passives/PassiveSkillList.h"
#include "player/items/ClientItem.h"

namespace Client {

// An item that carries passive skills.
class ClientItemEx : public ClientItem {
public:
    explicit ClientItemEx(ItemKind kind) : ClientItem(kind) {}

    void ReadData(SerializeReader& reader) override;
    void SaveData(SerializeWriter& writer) const override;
    float GetPropertyTotalValue(PropertyKind kind) const override;

    const PassiveSkillList& PSList() const { return m_PSList; }
    void AddPS(int psId);
    void AddPS(std::shared_ptr<PassiveSkill> passive);
    float GetPSPropertyTotalValue(PropertyKind kind) const;
    bool CheckWeaponForce(WeaponKind kind, PassiveWeaponForce force) const;
    void ExecuteTrigger(TriggerKind trigger, Role* role, GameTriggerArgs& args);

protected:
    // How long the banner of an item that was put on stays.
    static constexpr float SetupHintSeconds = 4;

private:
    PassiveSkillList m_PSList;
};

} // namespace Client
