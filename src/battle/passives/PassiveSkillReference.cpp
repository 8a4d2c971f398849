/*
 * Loads the rows of the passive skill table and turns their raw numbers into usable choices.
 * ReadTxt keeps the trigger, condition and result types as plain integers, which the getters
 * convert when asked, while the weapon forces are converted during loading. CalcValue and
 * RandomIdByWeight supply the chance, one rolling a value from a list and the other picking a row
 * id by weight.
 */
#include "battle/passives/PassiveSkillReference.h"

#include "engine/core/math/Random.h"

namespace Client {

namespace {

// The enumeration's first value for a number that it does not have.
template <class Enum>
Enum OrNone(int value, Enum last)
{
    // With a last value of 5, 5 is kept, while 6 and -1 both become 0.
    return static_cast<Enum>(value > 0 && value <= static_cast<int>(last) ? value : 0);
}

int WeightOf(int id)
{
    const PassiveSkillReference* row = PassiveSkillReference::GetReference(id);
    return row ? row->Weight : 0;
}

} // namespace

void PassiveSkillReference::ReadTxt(CArchiveRecord& ar)
{
    // Fields are read by position, so this order has to match the columns of the table.
    Id = ar.ReadInt();
    FormatText = ar.ReadText();
    UseID = ar.ReadInt();
    Desc = ar.ReadText();
    Weight = ar.ReadInt();
    Trigger = ar.ReadInt();
    ConditionType1 = ar.ReadInt();
    ConditionValue1 = ParseFloats(ar.ReadText());
    ConditionType2 = ar.ReadInt();
    ConditionValue2 = ParseFloats(ar.ReadText());
    ResultType = ar.ReadInt();
    ResultValue = ParseFloats(ar.ReadText());
    PropertyKind = ar.ReadEnum<Client::PropertyKind>();
    PropertyValue = ParseFloats(ar.ReadText());
    for (PassiveWeaponForce* force : {&NWeaponForce, &SWeaponForce, &HWeaponForce, &LWeaponForce})
        *force = ToWeaponForce(ar.ReadInt());
}

float PassiveSkillReference::CalcValue(std::span<const float> nums)
{
    if (nums.empty())
        return 0;
    // Numbers after the second are ignored.
    return nums.size() == 1 ? nums[0] : Engine::Random::Range(nums[0], nums[1]);
}

int PassiveSkillReference::RandomIdByWeight(std::span<const int> ids)
{
    if (ids.size() < 2)
        return ids.empty() ? 0 : ids.front();
    int total = 0;
    for (const int id : ids)
        total = Engine::SaturatingAdd(total, WeightOf(id));
    const int roll = Engine::Random::Range(0, total);
    int reached = 0;
    for (const int id : ids) {
        // Weights 1 and 3 give running sums of 1 and 4, so a roll of 0 takes the first id and 1 to
        // 3 the second. An id of weight 0 does not move the sum and is passed over.
        reached = Engine::SaturatingAdd(reached, WeightOf(id));
        if (reached > roll)
            return id;
    }
    return ids.front();
}

PassiveWeaponForce PassiveSkillReference::ToWeaponForce(int force)
{
    return OrNone(force, PassiveWeaponForce::Freeze);
}

PassiveKind PassiveSkillReference::GetPassiveKind() const
{
    return OrNone(ResultType, PassiveKind::MaxValue);
}

PassiveWeaponForce PassiveSkillReference::GetWeaponForce(WeaponKind kind) const
{
    switch (kind) {
    case WeaponKind::N_WEAPON: return NWeaponForce;
    case WeaponKind::S_WEAPON: return SWeaponForce;
    case WeaponKind::H_WEAPON: return HWeaponForce;
    default: return LWeaponForce;
    }
}

} // namespace Client
