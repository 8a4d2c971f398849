/*
 * Holds a weapon's skills, saves them by id and picks the one that shoots. A new weapon starts
 * with the default skills of its row, a loaded one with those from the save. The current skill is
 * a second owner of an entry in the list, so removal has to reset it too, or TryShoot would go on
 * casting a skill that the weapon no longer has.
 */
#include "player/items/ClientWeapon.h"

#include "battle/skills/Skill.h"
#include "framework/tables/battle/SkillReference.h"
#include "framework/tables/items/EquipReference.h"
#include "player/save/SavedRow.h"
#include "player/save/SerializeWriter.h"

namespace Client {

ClientWeapon::ClientWeapon(const EquipReference* row, int level) : ClientEquip(row, level)
{
    AddDefaultSkills();
}

void ClientWeapon::AddDefaultSkills()
{
    for (const int id : EquipRef()->DefaultSkills)
        AddSkill(id);
}

void ClientWeapon::ReadData(SerializeReader& reader)
{
    ClientEquip::ReadData(reader);
    // The count is kept to tell a weapon that was saved without skills, which stays without, from
    // one whose saved skills all failed to load, which gets the defaults if it still has a row.
    const int savedSkills = reader.ReadCount();
    for (int i = 0; i < savedSkills; ++i)
        if (const auto* row = ReadSavedRow<SkillReference>(reader))
            AddSkill(row->GetSkillType(), row->Id);
    // A weapon that outlived all its skills would never shoot.
    if (savedSkills > 0 && m_Skills.empty() && EquipRef())
        AddDefaultSkills();
}

void ClientWeapon::SaveData(SerializeWriter& writer) const
{
    ClientEquip::SaveData(writer);
    writer.WriteInt(static_cast<int>(m_Skills.size()));
    for (const auto& skill : m_Skills)
        writer.WriteInt(skill->Id());
}

Skill* ClientWeapon::AddSkill(int skillId)
{
    const SkillReference* row = SkillReference::GetReference(skillId);
    return row ? AddSkill(row->GetSkillType(), skillId) : nullptr;
}

Skill* ClientWeapon::AddSkill(SkillType skillType, int skillId)
{
    auto skill = Skill::CreateSkill(this, skillType, skillId);
    // The caller gets a plain pointer that owns nothing; the list keeps the skill alive.
    return skill ? m_Skills.emplace_back(std::move(skill)).get() : nullptr;
}

Skill* ClientWeapon::FindSkill(std::uint32_t uniqueId) const
{
    const auto skill = std::ranges::find(m_Skills, uniqueId, &Skill::UniqueId);
    return skill == m_Skills.end() ? nullptr : skill->get();
}

bool ClientWeapon::RemoveSkill(std::uint32_t uniqueId)
{
    if (m_CurrentSkill && m_CurrentSkill->UniqueId() == uniqueId)
        m_CurrentSkill.reset();
    return std::erase_if(m_Skills, [&](const auto& skill) { return skill->UniqueId() == uniqueId; }) > 0;
}

void ClientWeapon::RemoveAllSkills()
{
    m_CurrentSkill.reset();
    m_Skills.clear();
}

const std::string& ClientWeapon::GetAttackAnimName() const
{
    return EquipRef()->AttackAnimName;
}

float ClientWeapon::GetAttackDistance() const
{
    return EquipRef()->AttackDistance;
}

// TryCDOkay stands first in the condition, so each skill is asked on each call, even while another
// one is casting. A skill that is picked becomes the current one at once, and its own status then
// decides whether a later skill in the list may still replace it.
SkillStatus ClientWeapon::TryShoot(Role* role)
{
    // A skill that is ready never cuts another one's burst short.
    for (const auto& skill : m_Skills)
        if (skill->TryCDOkay() && (!m_CurrentSkill || m_CurrentSkill->CheckStatus(SkillStatus::CDStart) ||
                                   m_CurrentSkill->CheckStatus(SkillStatus::CastEnd)))
            m_CurrentSkill = skill;
    // The current skill may have been picked in an earlier call. Until one has been picked, the
    // answer is None.
    return m_CurrentSkill ? m_CurrentSkill->TryCasting(role) : SkillStatus::None;
}

} // namespace Client
