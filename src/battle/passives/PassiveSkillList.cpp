/*
 * Keeps an item's passive skills twice: in a vector that shares ownership and sets the order, and
 * in a map that groups plain pointers to the same objects by trigger. Add fills both, and loading
 * a save goes through it, so the two agree. Firing a trigger uses the map, while totals and
 * searches walk the vector.
 */
#include "battle/passives/PassiveSkillList.h"

#include "battle/passives/PassiveSkillReference.h"
#include "player/save/SerializeReader.h"
#include "player/save/SerializeWriter.h"

#include <algorithm>

namespace Client {

void PassiveSkillList::Add(std::shared_ptr<PassiveSkill> passive)
{
    // FindAll, FindPropertyTotalValue and CheckWeaponForce rely on this test: they use the row of
    // what is held without looking for null.
    if (!passive || !passive->PassiveRef())
        return;
    // The group takes its pointer before the move below leaves passive empty.
    if (passive->Trigger() != TriggerKind::Null)
        m_PSTrigger[passive->Trigger()].push_back(passive.get());
    m_PassiveSkills.push_back(std::move(passive));
}

const PassiveSkillList::Group* PassiveSkillList::FindPSList(TriggerKind trigger) const
{
    const auto group = m_PSTrigger.find(trigger);
    return group == m_PSTrigger.end() ? nullptr : &group->second;
}

PassiveSkillList::Group PassiveSkillList::FindAll(PassiveKind kind) const
{
    Group found;
    for (const auto& passive : m_PassiveSkills)
        if (passive->Kind() == kind)
            found.push_back(passive.get());
    return found;
}

void PassiveSkillList::ExecuteTrigger(TriggerKind trigger, Role* role, GameTriggerArgs& args) const
{
    if (const Group* group = FindPSList(trigger))
        for (const PassiveSkill* passive : *group)
            passive->ExecuteTrigger(role, args);
}

float PassiveSkillList::FindPropertyTotalValue(PropertyKind kind) const
{
    float total = 0;
    for (const auto& passive : m_PassiveSkills)
        if (passive->GetPropertyKind() == kind)
            total += passive->GetPropertyValue();
    return total;
}

bool PassiveSkillList::CheckWeaponForce(WeaponKind weaponKind, PassiveWeaponForce force) const
{
    return std::ranges::any_of(m_PassiveSkills, [&](const auto& passive) {
        return passive->PassiveRef()->GetWeaponForce(weaponKind) == force;
    });
}

void PassiveSkillList::ReadData(SerializeReader& reader)
{
    for (int left = reader.ReadCount(); left > 0; --left) {
        auto passive = std::make_shared<PassiveSkill>();
        passive->ReadData(reader);
        Add(std::move(passive));
    }
}

void PassiveSkillList::SaveData(SerializeWriter& writer) const
{
    // Passives that Add turned away are not counted, so the number matches the records that
    // follow.
    writer.WriteInt(Count());
    for (const auto& passive : m_PassiveSkills)
        passive->SaveData(writer);
}

} // namespace Client
