/*
 * Checks what a hit does to a role and what follows from it: damage with its bonuses, push and
 * stun, healing, death and the money paid out. Hits go straight to the shooter's weapon handler or
 * are settled as plain damage, so no bullet has to fly. Rows are often edited between two spawns,
 * and the order matters wherever a monster takes its values from the row at its birth.
 */
#include "engine/core/Time.h"
#include "framework/tables/items/BoxReference.h"
#include "framework/tables/rules/HammerReference.h"
#include "player/progress/ClientHammer.h"
#include "support/BattleTest.h"
#include "world/models/RoleModel.h"

#include <map>

using namespace Client;

namespace {

using RoleDamage = BattleTest;

// What one hit of the shooter's weapon takes from the target.
int Strike(Role& shooter, Role& target)
{
    const int before = target.CurHp();
    // Needs a shooter whose weapon has at least one skill, and a target owned by a shared pointer.
    shooter.OnHitTarget(shooter.GetWeapon(), shooter.GetWeapon()->Skills()[0].get(), {target.shared_from_this()});
    return before - target.CurHp();
}

TEST_F(RoleDamage, StageStrengthensHitPointsAndAttackAndBothSaturate)
{
    StartArena();
    // The one correction applies to both values. From 100 hit points and 10 attack, 0.25 gives 125
    // and 12.5, cut to 12. At -1 the attack falls to 0 but one hit point remains, and a huge
    // correction stops at the largest int.
    const struct {
        float correction;
        int hp;
        int attack;
    } cases[] = {{0.25f, 125, 12}, {-0.5f, 50, 5}, {-1, 1, 0}, {1e12f, Engine::MaxInt, Engine::MaxInt}};
    for (const auto& [correction, hp, attack] : cases) {
        // Set before the spawn, so that the new monster is born with it.
        Edit<StageReference>(ArenaStageId).MonHpCorrect = correction;
        const auto monster = Spawn(GruntId, {5, 0});
        EXPECT_EQ(monster->MaxHp(), hp);
        EXPECT_EQ(monster->OnCalcAttackPoint(monster->GetWeapon(), monster->GetWeapon()->Skills()[0].get()), attack);
    }

    Edit<RoleReference>(GruntId).DropMoney = Engine::MaxInt;
    Edit<StageReference>(ArenaStageId).AwardParameter = 3;
    EXPECT_EQ(Monsters().back()->ToMonster()->GetDropMoney(), Engine::MaxInt);
    // Negative damage heals. This monster is already at the largest int, so the sum must stop
    // there and not wrap around.
    Monsters().back()->SettleDamage(Engine::MinInt, nullptr);
    EXPECT_EQ(Monsters().back()->CurHp(), Engine::MaxInt);
}

TEST_F(RoleDamage, WeaknessAlwaysAndExplosionSometimesAddHalf)
{
    Add<PassiveSkillReference>(1, [](auto& row) { row.NWeaponForce = PassiveWeaponForce::Explode; });
    Edit<EquipReference>(GunId).PassiveSkills = {1};
    // Enough to survive all the hits below, which take at most 25,000 from one target.
    Edit<RoleReference>(DummyId).Hp = 1'000'000;
    StartArena();
    Arm();
    Pet& pet = JoinPet();
    const auto plain = Spawn(DummyId, {5, 0});
    // Edited after the first spawn, so the plain target is born without the weakness and only the
    // second has it.
    Edit<RoleReference>(DummyId).Weakness = RoleWeakness::NWeapon;
    const auto weak = Spawn(DummyId, {5, 0});

    std::map<int, int> hits;
    for (int i = 0; i < 1000; ++i) {
        // The gun can explode here too, yet the result is always 15: the two bonuses do not add
        // up.
        ASSERT_EQ(Strike(Machine(), *weak), 15);
        // The explosion belongs to the machine's gun, so the pet's hits stay at 10.
        ASSERT_EQ(Strike(pet, *plain), 10);
        ++hits[Strike(Machine(), *plain)];
    }
    EXPECT_NEAR(hits[15], 190, 40);
    EXPECT_EQ(hits[10] + hits[15], 1000);
}

TEST_F(RoleDamage, ShootersPassivesRunOnceAndEachTargetsOnlyForItself)
{
    for (const auto& [id, trigger, percent] : {std::tuple(1, TriggerKind::Hit, 100), {2, TriggerKind::Damage, -50}})
        Add<PassiveSkillReference>(id, [&](auto& row) {
            row.Trigger = static_cast<int>(trigger);
            row.ResultType = static_cast<int>(PassiveKind::DamageMultiple);
            // The effect counts in ten-thousandths, so 100 percent is written as 10000.
            row.ResultValue = {percent * 100.f};
        });
    StartArena();
    Arm().AddPS(1);
    const RoleList targets{Spawn(GruntId, {5, 0}), Spawn(DummyId, {5, 0}), Spawn(GruntId, {5, 0})};
    targets[0]->GetWeapon()->AddPS(2);
    // A corpse among the targets must neither lose hit points nor upset the hits on the others.
    Kill(*targets[1]);
    const int corpseHp = targets[1]->CurHp();

    Machine().OnHitTarget(Machine().GetWeapon(), &MachineSkill(), targets);
    // The hit of 10 is doubled once to 20. The first target's own passive halves that to 10, and
    // the third still takes the full 20, so neither passive leaks into the next target.
    EXPECT_EQ(targets[0]->CurHp(), MonsterHp - 10);
    EXPECT_EQ(targets[1]->CurHp(), corpseHp);
    EXPECT_EQ(targets[2]->CurHp(), MonsterHp - 20);
    EXPECT_EQ(targets[2]->Enemy(), &Machine());
}

TEST_F(RoleDamage, BeatBackPushesAndStunsForItsPower)
{
    SkillRow().BeatBackRate = 2;
    SkillRow().BeatBackPower = 1.5f;
    StartArena();
    Arm();
    const auto monster = Spawn(GruntId, {5, 0});
    // Without its AI the monster does not walk, so its position shows the push alone: from 5 by
    // the power of 1.5 to 6.5.
    monster->StopAI();
    monster->SelectNewTarget(&Machine());

    Strike(Machine(), *monster);
    EXPECT_EQ(monster->Pos().x, 6.5f);
    RunFor(1);
    // The second hit starts the stun afresh. After 1.4 seconds the monster can neither move nor
    // shoot, and after 1.6 it can, so the stun lasts 1.5 seconds.
    Strike(Machine(), *monster);
    RunFor(1.4);
    EXPECT_FALSE(monster->AIMove(MoveType::TargetPos, {0, 0, 0}, false));
    EXPECT_FALSE(monster->GetWeapon()->Skills()[0]->Shoot(*monster));
    RunFor(0.2);
    EXPECT_TRUE(monster->GetWeapon()->Skills()[0]->Shoot(*monster));
}

TEST_F(RoleDamage, MonsterDiesOncePaysAndIsFreedAfterItsAnimation)
{
    Edit<RoleReference>(DummyId).DropMoney = 40;
    StartArena();
    Edit<StageReference>(ArenaStageId).AwardParameter = 0.5f;
    const std::weak_ptr<Role> monster = Spawn(DummyId, {5, 0});
    const Engine::Ref<RoleModel> model = monster.lock()->GetRoleModel();
    int deaths = 0;
    const auto connection = monster.lock()->onRoleDie.Connect([&](Role&) { ++deaths; });

    Kill(*monster.lock());
    // The role is still alive in memory for its death animation, so a second kill can reach it. It
    // must not raise the event or pay again.
    Kill(*monster.lock());
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(Monsters().empty());
    RunFor(DieSeconds / 2);
    EXPECT_TRUE(model && model->CheckAction(RoleAction::Die));
    RunFor(DieSeconds);
    EXPECT_FALSE(model);
    EXPECT_TRUE(monster.expired());
    RunFor(10);
    // The award parameter adds half to the 40, and it is paid once.
    EXPECT_EQ(Machine().Money(), 60);
}

TEST_F(RoleDamage, AFrameModelMonsterIsFreedWhenItsDeathClipEnds)
{
    constexpr int FrameModelId = 2;
    AddFrameModel(FrameModelId, "frames", 20);
    Edit<RoleReference>(DummyId).ModelId = FrameModelId;
    StartArena();
    const std::weak_ptr<Role> monster = Spawn(DummyId, {5, 0});
    const Engine::Ref<RoleModel> model = monster.lock()->GetRoleModel();

    Kill(*monster.lock());
    // A single step shows the death clip before it has run out; one second later, model and role
    // are gone.
    Step();
    EXPECT_TRUE(model && model->CheckAction(RoleAction::Die));
    RunFor(1);
    EXPECT_FALSE(model);
    EXPECT_TRUE(monster.expired());
}

TEST_F(RoleDamage, BossPaysOneBoxAWoundAndSlowsTheGameFromItsDeath)
{
    Add<BoxReference>(1, [](auto& row) { row.Money = 1; });
    Add<HammerReference>(1, [](auto& row) {
        row.ClampStageId = {0, 100};
        row.WoundPercent = 0.2f;
        row.BoxId = 1;
        row.BaseMoney = 300;
        row.Duration = 100;
    });
    StartArena();
    const auto boss = Spawn(BossId, {5, 0});
    // A wound is a fifth of the hit points. The second hit brings the damage to 55 and covers two
    // wounds, but one hit pays one box, so the other box comes with the next hit. The fourth
    // reaches no new wound.
    for (const auto& [damage, boxes] : {std::pair(10, 0), {45, 1}, {1, 2}, {1, 2}}) {
        boss->SettleDamage(damage, nullptr);
        RunFor(10);
        EXPECT_EQ(Machine().Money(), boxes) << boss->CurHp();
    }

    Machine().CurrentHammer()->Reset();
    Machine().CurrentHammer()->ClickHit();
    Kill(*boss);
    // The 2 from the boxes plus the hammer's base money of 300, paid at once when the boss dies,
    // long before the hammer's time is up.
    EXPECT_EQ(Machine().Money(), 302);
    EXPECT_EQ(Machine().CurrentHammer()->Countdown(), 0);
    EXPECT_EQ(Engine::Time::Scale(), 0.3f);

    const double start = Engine::Time::Now();
    RunUntil([&] { return Engine::Time::Now() >= start + 1; });
    // A second boss dies one second into the slow motion, and normal speed returns three seconds
    // after the first death.
    Kill(*Spawn(BossId, {5, 0}));
    RunUntil([] { return Engine::Time::Scale() == 1; });
    EXPECT_NEAR(Engine::Time::Now() - start, 3, TwoFrames);
}

TEST_F(RoleDamage, HealingIsCappedAndNotForTheDead)
{
    StartArena();
    // The share is taken of the maximum of 1000 and cut to a whole number: 0.0336 heals 33, so 400
    // becomes 433. Beyond the maximum nothing is added.
    for (const auto& [hp, share, healed] : {std::tuple(400, 0.25f, 650), {400, 0.0336f, 433}, {900, 1e9f, MachineHp}}) {
        Machine().SetHp(hp, 0);
        EXPECT_TRUE(Machine().RecoverHP(share));
        EXPECT_EQ(Machine().CurHp(), healed);
    }
    Kill(Machine());
    EXPECT_FALSE(Machine().RecoverHP(1));
    EXPECT_TRUE(Machine().IsDead());
}

} // namespace
