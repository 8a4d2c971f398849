#pragma once

#include "battle/Entity.h"
#include "battle/passives/GameTriggerArgs.h"
#include "player/save/IDataBase.h"

#include <memory>
#include <string>

namespace Client {

class GameBuff;
class PassiveSkillReference;
class PSCondition;
class Role;
enum class PropertyKind;

// A row of the passive skill table, with its values rolled once and for all.
class PassiveSkill : public Entity, public IDataBase {
public:
    // Null when there is no such row.
    static std::shared_ptr<PassiveSkill> Create(int id);
    explicit PassiveSkill(const PassiveSkillReference& row);
    // To be read from a save. It has no row until then, nor afterwards if the table has lost it.
    PassiveSkill();
    ~PassiveSkill() override;
    void Exit() override {}

    const PassiveSkillReference* PassiveRef() const { return m_PassiveRef; }
    float ConditionValue1() const { return m_ConditionValue1; }
    float ConditionValue2() const { return m_ConditionValue2; }
    // These two are a hundredth of what was rolled.
    float ResultValue() const { return m_ResultValue; }
    float GetPropertyValue() const { return m_PropertyValue; }
    const GameBuff* Buff() const { return m_ResultBuff.get(); }

    // These need the row.
    TriggerKind Trigger() const;
    PassiveCondition ConditionKind1() const;
    PassiveCondition ConditionKind2() const;
    PassiveKind Kind() const;
    PropertyKind GetPropertyKind() const;
    std::string GetFormatText() const;

    bool IsOk(Role* role, GameTriggerArgs& args) const;
    void ExecuteTrigger(Role* role, GameTriggerArgs& args) const;

    void ReadData(SerializeReader& reader) override;
    void SaveData(SerializeWriter& writer) const override;

private:
    void BuildRules();

    const PassiveSkillReference* m_PassiveRef = nullptr;
    float m_ConditionValue1 = 0;
    float m_ConditionValue2 = 0;
    float m_ResultValue = 0;
    float m_PropertyValue = 0;
    std::unique_ptr<GameBuff> m_ResultBuff;
    std::unique_ptr<PSCondition> m_Condition1;
    std::unique_ptr<PSCondition> m_Condition2;
};

} // namespace Client
