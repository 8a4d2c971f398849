#pragma once

#include "battle/passives/PassiveSkill.h"

#include <map>
#include <memory>
#include <vector>

namespace Client {

// The passive skills of one item, in the order in which they were added.
class PassiveSkillList : public IDataBase {
public:
    using Group = std::vector<PassiveSkill*>;

    int Count() const { return static_cast<int>(m_PassiveSkills.size()); }
    PassiveSkill* GetPassiveSkill(int index) const { return m_PassiveSkills.at(index).get(); }

    // One that is null or has no row is ignored.
    void Add(std::shared_ptr<PassiveSkill> passive);
    void Add(int psId) { Add(PassiveSkill::Create(psId)); }

    // Null when none answers that trigger.
    const Group* FindPSList(TriggerKind trigger) const;
    Group FindAll(PassiveKind kind) const;
    void ExecuteTrigger(TriggerKind trigger, Role* role, GameTriggerArgs& args) const;
    float FindPropertyTotalValue(PropertyKind kind) const;
    bool CheckWeaponForce(WeaponKind weaponKind, PassiveWeaponForce force) const;

    // Appends to what it holds.
    void ReadData(SerializeReader& reader) override;
    void SaveData(SerializeWriter& writer) const override;

private:
    std::vector<std::shared_ptr<PassiveSkill>> m_PassiveSkills;
    std::map<TriggerKind, Group> m_PSTrigger;
};

} // namespace Client
