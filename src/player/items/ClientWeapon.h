#pragma once

#include "player/items/ClientEquip.h"

namespace Client {

class Skill;
enum class SkillStatus;
enum class SkillType;

// Equipment that shoots, through one of its skills at a time.
class ClientWeapon : public ClientEquip {
public:
    ClientWeapon() = default;
    ClientWeapon(const EquipReference* row, int level);

    void ReadData(SerializeReader& reader) override;
    void SaveData(SerializeWriter& writer) const override;

    // Null, and nothing is added, when there is no such skill.
    Skill* AddSkill(int skillId);
    Skill* AddSkill(SkillType skillType, int skillId);
    Skill* FindSkill(std::uint32_t uniqueId) const;
    bool RemoveSkill(std::uint32_t uniqueId);
    void RemoveAllSkills();
    const std::vector<std::shared_ptr<Skill>>& Skills() const { return m_Skills; }
    Skill* CurrentSkill() const { return m_CurrentSkill.get(); }

    const std::string& GetAttackAnimName() const;
    float GetAttackDistance() const;

    // One frame of cooldowns and casting.
    SkillStatus TryShoot(Role* role);

private:
    void AddDefaultSkills();

    std::vector<std::shared_ptr<Skill>> m_Skills;
    std::shared_ptr<Skill> m_CurrentSkill;
};

} // namespace Client
