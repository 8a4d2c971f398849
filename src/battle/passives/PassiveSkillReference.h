#pragma once

#include "battle/passives/PassiveEnums.h"
#include "framework/enums/ItemEnums.h"
#include "framework/tables/CReferenceManager.h"

#include <span>

namespace Client {

// What a passive skill may turn out to be. Each list of values is one number, or the two ends of a range.
class PassiveSkillReference : public CReferenceManager<PassiveSkillReference> {
public:
    static constexpr std::string_view FileName = "passive_skill.txt";

    void ReadTxt(CArchiveRecord& ar) override;

    // Rolls a value; 0 for an empty list.
    static float CalcValue(std::span<const float> nums);
    // The first id when none has any weight, and 0 for an empty list.
    static int RandomIdByWeight(std::span<const int> ids);
    static PassiveWeaponForce ToWeaponForce(int force);

    TriggerKind GetTriggerKind() const { return static_cast<TriggerKind>(std::max(Trigger, 0)); }
    PassiveCondition GetConditionKind1() const { return static_cast<PassiveCondition>(std::max(ConditionType1, 0)); }
    PassiveCondition GetConditionKind2() const { return static_cast<PassiveCondition>(std::max(ConditionType2, 0)); }
    PassiveKind GetPassiveKind() const;
    Client::PropertyKind GetPropertyKind() const { return PropertyKind; }
    float GetPropertyValue() const { return CalcValue(PropertyValue); }
    PassiveWeaponForce GetWeaponForce(WeaponKind kind) const;

    // {0} and {1} are the conditions' values, {2} the result's and {3} the property's.
    std::string FormatText;
    int UseID = 0;
    std::string Desc;
    int Weight = 0;
    int Trigger = 0;
    int ConditionType1 = 0;
    std::vector<float> ConditionValue1;
    int ConditionType2 = 0;
    std::vector<float> ConditionValue2;
    int ResultType = 0;
    std::vector<float> ResultValue;
    Client::PropertyKind PropertyKind{};
    std::vector<float> PropertyValue;
    PassiveWeaponForce NWeaponForce{};
    PassiveWeaponForce SWeaponForce{};
    PassiveWeaponForce HWeaponForce{};
    PassiveWeaponForce LWeaponForce{};
};

} // namespace Client
