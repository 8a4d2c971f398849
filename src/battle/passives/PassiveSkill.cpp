/*
 * Joins a row of the passive skill table with the numbers rolled from it, builds up to two
 * conditions and one effect from them, and lets ExecuteTrigger run the effect when the conditions
 * pass. A new skill gets its numbers in the constructor; a loaded one starts empty and takes row
 * and numbers from ReadData, so they are not rolled again. The getters that read the row need one
 * to be set.
 */
#include "battle/passives/PassiveSkill.h"

#include "battle/passives/GameBuff.h"
#include "battle/passives/PSCondition.h"
#include "battle/passives/PassiveSkillReference.h"
#include "engine/core/text/Format.h"
#include "player/save/SerializeReader.h"
#include "player/save/SerializeWriter.h"

namespace Client {

namespace {
// Results and properties are rolled and shown this many times larger than they are kept.
constexpr float ShownScale = 100;
} // namespace

std::shared_ptr<PassiveSkill> PassiveSkill::Create(int id)
{
    // An id of zero or less is not looked up and gives null, as does one without a row.
    const PassiveSkillReference* row = id > 0 ? PassiveSkillReference::GetReference(id) : nullptr;
    return row ? std::make_shared<PassiveSkill>(*row) : nullptr;
}

// Only the result and the property are scaled down, so a result of 2000 is kept as 20 while
// condition values stay as they come.
PassiveSkill::PassiveSkill(const PassiveSkillReference& row)
    : m_PassiveRef(&row),
      m_ConditionValue1(PassiveSkillReference::CalcValue(row.ConditionValue1)),
      m_ConditionValue2(PassiveSkillReference::CalcValue(row.ConditionValue2)),
      m_ResultValue(PassiveSkillReference::CalcValue(row.ResultValue) / ShownScale),
      m_PropertyValue(row.GetPropertyValue() / ShownScale)
{
    BuildRules();
}

PassiveSkill::PassiveSkill() = default;
PassiveSkill::~PassiveSkill() = default;

void PassiveSkill::BuildRules()
{
    // Each condition takes its own copy of the value, so this has to run after the values are set,
    // and again when they change.
    m_Condition1 = PSCondition::Create(ConditionKind1(), m_ConditionValue1);
    m_Condition2 = PSCondition::Create(ConditionKind2(), m_ConditionValue2);
    // The buff refers back to this very object, so it cannot be handed to another skill.
    m_ResultBuff = GameBuff::Create(Kind(), *this);
}

TriggerKind PassiveSkill::Trigger() const
{
    return m_PassiveRef->GetTriggerKind();
}

PassiveCondition PassiveSkill::ConditionKind1() const
{
    return m_PassiveRef->GetConditionKind1();
}

PassiveCondition PassiveSkill::ConditionKind2() const
{
    return m_PassiveRef->GetConditionKind2();
}

PassiveKind PassiveSkill::Kind() const
{
    return m_PassiveRef->GetPassiveKind();
}

PropertyKind PassiveSkill::GetPropertyKind() const
{
    return m_PassiveRef->GetPropertyKind();
}

std::string PassiveSkill::GetFormatText() const
{
    // Scaled up again for display: a kept 0.2 is shown as 20.
    return Engine::Format(m_PassiveRef->FormatText, m_ConditionValue1, m_ConditionValue2, m_ResultValue * ShownScale,
                          m_PropertyValue * ShownScale);
}

bool PassiveSkill::IsOk(Role* role, GameTriggerArgs& args) const
{
    // The second condition is not tested once the first has failed, so a random one in that place
    // makes no roll.
    return (!m_Condition1 || m_Condition1->IsOk(role, args)) && (!m_Condition2 || m_Condition2->IsOk(role, args));
}

void PassiveSkill::ExecuteTrigger(Role* role, GameTriggerArgs& args) const
{
    if (m_ResultBuff && IsOk(role, args))
        m_ResultBuff->Execute(args);
}

void PassiveSkill::ReadData(SerializeReader& reader)
{
    m_PassiveRef = PassiveSkillReference::GetReference(reader.ReadInt());
    // The order must match SaveData. The four numbers are read even when the row is not found, so
    // that the reader stands at the right place for whatever follows.
    for (float* value : {&m_ConditionValue1, &m_ConditionValue2, &m_ResultValue, &m_PropertyValue})
        *value = reader.ReadFloat();
    // A freshly made skill without a row is left with no effect, and ExecuteTrigger passes over
    // it.
    if (m_PassiveRef)
        BuildRules();
}

void PassiveSkill::SaveData(SerializeWriter& writer) const
{
    writer.WriteInt(m_PassiveRef->Id);
    // Saved as kept, already scaled down, which is why ReadData does not divide.
    for (const float value : {m_ConditionValue1, m_ConditionValue2, m_ResultValue, m_PropertyValue})
        writer.WriteFloat(value);
}

} // namespace Client
