/*
 * Checks passive skills from table row to effect: a list takes ids, looks up their rows, and on a
 * trigger changes the numbers in the arguments it is handed. Most tests add rows of their own,
 * raise a trigger and compare the changed arguments with the starting ones. Others cover the
 * conditions, the text format of a row, saving and the weighted draw.
 */
#include "battle/passives/PSCondition.h"
#include "battle/passives/PassiveSkillList.h"
#include "player/save/SerializeReader.h"
#include "player/save/SerializeWriter.h"
#include "support/BattleTest.h"

#include <map>

using namespace Client;

namespace {

class Passives : public BattleTest {
protected:
    // The effect is bound to the Hit trigger, which is also the default that Raise sends.
    static void AddEffect(int id, PassiveKind kind, std::vector<float> value)
    {
        Add<PassiveSkillReference>(id, [&](auto& row) {
            row.Trigger = static_cast<int>(TriggerKind::Hit);
            row.ResultType = static_cast<int>(kind);
            row.ResultValue = value;
        });
    }

    static GameTriggerArgs Raise(const PassiveSkillList& list, TriggerKind trigger = TriggerKind::Hit)
    {
        // The starting values are what an untouched field still shows: 1000 attack, a cost of 10
        // and 7 bullets.
        GameTriggerArgs args{.AttackPoint = 1000, .BulletCost = 10, .GetBulletCount = 7};
        list.ExecuteTrigger(trigger, MainPlayer::Instance(), args);
        return args;
    }
};

TEST_F(Passives, EachEffectReadsItsValueOnItsOwnScale)
{
    using enum PassiveKind;
    // Damage is in ten-thousandths: 25 turns 1000 into 1002.5, cut to 1002. Cost is in percent: 20
    // takes 10 down to 8. Bullet counts are in hundredths and replace the 7: 350 gives 3 and 99
    // gives 0. A huge roll stops at the largest int.
    const struct {
        PassiveKind kind;
        float rolled;
        int GameTriggerArgs::* field;
        int expected;
    } cases[] = {
        {DamageMultiple, 25, &GameTriggerArgs::AttackPoint, 1002},
        {DamageMultiple, 1e12f, &GameTriggerArgs::AttackPoint, Engine::MaxInt},
        {BulletCostDescent, 20, &GameTriggerArgs::BulletCost, 8},
        {GetSBullet, 99, &GameTriggerArgs::GetBulletCount, 0},
        {GetHBullet, 350, &GameTriggerArgs::GetBulletCount, 3},
        {GetLBullet, 400, &GameTriggerArgs::GetBulletCount, 4},
        {GetRanBullet, 500, &GameTriggerArgs::GetBulletCount, 5},
        {SettleDamageCount, 200, &GameTriggerArgs::SettleDamageCount, 2},
        {AllDamageAscent, 500, &GameTriggerArgs::AttackPoint, 1000},
    };
    for (int id = 1; const auto& effect : cases) {
        AddEffect(id, effect.kind, {effect.rolled});
        PassiveSkillList list;
        list.Add(id++);
        EXPECT_EQ(Raise(list).*effect.field, effect.expected) << static_cast<int>(effect.kind);
        // The rows answer to Hit, so another trigger must leave the attack as it was.
        EXPECT_EQ(Raise(list, TriggerKind::Attack).AttackPoint, 1000);
    }
}

TEST_F(Passives, ConditionsPassAsOftenAsTheyShould)
{
    using enum PassiveCondition;
    // The machine has 300 of 1000 hit points, a share of 0.3. GreaterHp passes when its value is
    // above the share and LessHp when it is below, so at exactly 0.3 both fail. Random is strict
    // too: 50 passes for 49 rolls in 100.
    const struct {
        PassiveCondition kind;
        float value;
        int passesInAThousand;
    } cases[] = {
        {GreaterHp, 0.4f, 1000}, {GreaterHp, 0.3f, 0},  {LessHp, 0.2f, 1000}, {LessHp, 0.3f, 0},
        {Random, 1, 0},          {Random, 50, 490},     {Random, 101, 1000},  {NShot, 0, 1000},
        {SShot, 0, 0},           {GetHBullet, 0, 1000}, {GetLBullet, 0, 0},
    };
    StartArena();
    Arm();
    Machine().SetHp(300, 1000);
    GameTriggerArgs args{.BulletKind = WeaponKind::H_WEAPON};
    for (const auto& [kind, value, expected] : cases) {
        const auto condition = PSCondition::Create(kind, value);
        int passes = 0;
        for (int i = 0; i < 1000; ++i)
            passes += condition->IsOk(&Machine(), args);
        // Certain outcomes of 0 or 1000 get no tolerance; just the random one may stray by 50.
        EXPECT_NEAR(passes, expected, expected % 1000 == 0 ? 0 : 50) << static_cast<int>(kind) << " " << value;
    }
}

TEST_F(Passives, RowIsReadByColumnAndNeedsBothConditions)
{
    PassiveSkillReference::LoadText("titles\n"
                                    "1\t{0} {1} {2} {3}%\t0\td\t5\t1\t1\t0.5\t7\t9\t1\t5000\t2\t12\t1\t2\t9\t4\n");
    StartArena();
    PassiveSkillList list;
    // The ids 0 and 99 have no row and are left out, while 1 is taken twice. That is why the
    // weapon damage adds up to 0.24, twice 12 percent.
    for (const int id : {1, 0, 99, 1})
        list.Add(id);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetPassiveSkill(0)->GetFormatText(), "0.5 9 5000 12%");
    EXPECT_FLOAT_EQ(list.FindPropertyTotalValue(PropertyKind::WeaponDamage), 0.24f);
    EXPECT_TRUE(list.CheckWeaponForce(WeaponKind::S_WEAPON, PassiveWeaponForce::Explode));
    EXPECT_TRUE(list.CheckWeaponForce(WeaponKind::H_WEAPON, PassiveWeaponForce::None));
    EXPECT_TRUE(list.CheckWeaponForce(WeaponKind::Null, PassiveWeaponForce::Freeze));

    // Low hit points alone are not enough: the effect waits for the weapon as well. With both,
    // each copy adds half, so 1000 becomes 1500 and then 2250. Full hit points switch it off
    // again.
    Machine().SetHp(1, 0);
    EXPECT_EQ(Raise(list).AttackPoint, 1000);
    Arm();
    EXPECT_EQ(Raise(list).AttackPoint, 2250);
    Machine().SetHp(MachineHp, 0);
    EXPECT_EQ(Raise(list).AttackPoint, 1000);
}

TEST_F(Passives, SaveKeepsTheRolledValuesAndDropsAPassiveWhoseRowIsGone)
{
    AddEffect(1, PassiveKind::BulletCostDescent, {50});
    // The value is rolled from a range when the passive is added, for a gain of 10 to 90 percent.
    // Getting the same attack after loading shows that the roll was saved and not made anew.
    AddEffect(2, PassiveKind::DamageMultiple, {1000, 9000});
    PassiveSkillList saved;
    saved.Add(1);
    saved.Add(2);
    const int attack = Raise(saved).AttackPoint;
    SerializeWriter writer(DataVersion::Version1, 2);
    saved.SaveData(writer);
    // A marker behind the list. It reads back as 42 only if loading also consumes the data of the
    // passive it drops.
    writer.WriteInt(42);
    writer.Save();

    PassiveSkillReference::RemoveReference(1);
    SerializeReader reader(2);
    PassiveSkillList loaded;
    loaded.ReadData(reader);
    EXPECT_EQ(loaded.Count(), 1);
    EXPECT_GT(attack, 1100);
    EXPECT_EQ(Raise(loaded).AttackPoint, attack);
    EXPECT_EQ(Raise(loaded).BulletCost, 10);
    EXPECT_EQ(reader.ReadInt(), 42);
}

TEST_F(Passives, DrawFollowsTheWeights)
{
    for (const auto& [id, weight] : {std::pair(1, 1), {2, 0}, {3, 3}})
        Add<PassiveSkillReference>(id, [&](auto& row) { row.Weight = weight; });
    std::map<int, int> draws;
    for (int i = 0; i < 4000; ++i)
        ++draws[PassiveSkillReference::RandomIdByWeight(std::vector{99, 1, 2, 3})];
    // Id 1 has weight 1 of 4 in total, so about 1000 of 4000 draws. The sum below proves that
    // neither the weightless 2 nor the unknown 99 is ever drawn.
    EXPECT_NEAR(draws[1], 1000, 100);
    EXPECT_EQ(draws[1] + draws[3], 4000);
    // With no weight to draw from, the first id of the list comes back, even without a row.
    EXPECT_EQ(PassiveSkillReference::RandomIdByWeight(std::vector{99, 2}), 99);
}

} // namespace
