/*
 * Checks how roles pick targets, when they may attack and how they walk, retreat and charge. Each
 * test edits table rows if it needs to, starts an arena, spawns monsters at chosen places and then
 * either asks the machine directly or lets the game run and looks at the result. Some tests swap a
 * role's own AI for a plain component, so that just the behaviour in question acts.
 */
#include "battle/ai/AIAssaultComponent.h"
#include "battle/ai/AIMonsterComponent.h"
#include "support/BattleTest.h"
#include "world/models/RoleModel.h"

using namespace Client;

namespace {

using AI = BattleTest;

TEST_F(AI, TargetIsTheLastAttackerThenTheNearestAheadThenInSightThenAnywhere)
{
    Edit<RoleReference>(MachineId).HorizonValue = {6, 2};
    StartArena();
    Machine().SetLookAt(Vector3(1, 0, 0));
    // Best first; the third is nearest of all but on the edge of the sight, which is outside.
    const RoleList monsters{Spawn(DummyId, {5, 0}), Spawn(DummyId, {-3, 0}), Spawn(DummyId, {0.1f, 2}),
                            Spawn(DummyId, {30, 0})};
    // 17.5 is 12.5 away from both the monster at 5 and the one at 30, so this also fixes that the
    // earlier one wins a tie.
    EXPECT_EQ(Game().FindNearRole(RoleCamp::MonsterCamp, Vector3(17.5f, 0, 0)), monsters[0].get());
    // The role passed in is left out of the search. The one behind at -3 then beats the nearer one
    // at (0.1, 2), which is out of sight.
    EXPECT_EQ(Machine().FindNewTarget(monsters[0].get()), monsters[1].get());

    // Farther off than all the others, so only its hit can make it the choice.
    const auto attacker = Spawn(DummyId, {40, 0});
    Machine().SettleDamage(1, attacker.get());
    EXPECT_EQ(Machine().FindNewTarget(nullptr), attacker.get());
    Kill(*attacker);
    // Killing each choice uncovers the next rule in the order.
    for (const auto& expected : monsters) {
        EXPECT_EQ(Machine().FindNewTarget(nullptr), expected.get());
        Kill(*expected);
    }
    EXPECT_EQ(Machine().FindNewTarget(nullptr), nullptr);
}

TEST_F(AI, AttackNeedsTheTargetInSightAndFromTheBlindZoneUpToTheRange)
{
    constexpr float Blind = 2;
    // Wider than the gun's range, and 2 high each way.
    Edit<RoleReference>(MachineId).HorizonValue = {GunRange + 2, 2};
    Edit<RoleReference>(MachineId).BlindZone = Blind;
    StartArena();
    const ClientWeapon& gun = Arm();
    Machine().SetPos({0, 0, 0});
    Machine().SetLookAt(Vector3(-1, 0, 0));
    // Both ends of the attack distance count as inside, while the edges of the sight count as
    // outside: a target at exactly the range can be hit, but one 2 high cannot be seen and one
    // 1.99 high can. The case behind shows that an attack needs sight but not facing.
    const struct {
        const char* what;
        Vector2 pos;
        bool inFront;
        bool inSight;
        bool canAttack;
    } cases[] = {
        {"at the blind zone", {-Blind, 0}, true, true, true},
        {"inside the blind zone", {-Blind + 0.01f, 0}, true, true, false},
        {"at the range", {-GunRange, 0}, true, true, true},
        {"past the range", {-GunRange - 0.01f, 0}, true, true, false},
        {"behind", {3, 0}, false, true, true},
        {"on the edge of the sight", {-3, 2}, false, false, false},
        {"just inside it", {-3, 1.99f}, true, true, true},
        {"at its far end", {-GunRange - 2, 0}, false, false, false},
    };
    for (const auto& target : cases) {
        const auto monster = Spawn(DummyId, target.pos);
        EXPECT_EQ(Machine().InFaceHorizon(monster->Pos()), target.inFront) << target.what;
        EXPECT_EQ(Machine().InHorizon(monster->Pos()), target.inSight) << target.what;
        EXPECT_EQ(Machine().CanAttack(&gun, monster.get()), target.canAttack) << target.what;
        Kill(*monster);
    }
}

TEST_F(AI, MachineWalksOnThenLinesUpWithAMonsterAndKillsIt)
{
    StartArena();
    Arm();
    Machine().ResumeAI();
    RunFor(2);
    EXPECT_NEAR(Machine().Pos().x, 2 * WalkSpeed, 0.01f);

    // Behind the machine and half a unit off its line, so it has to turn back and change its
    // height before it can shoot.
    const auto monster = Spawn(DummyId, {-25, 0.5f});
    ASSERT_TRUE(RunUntil([&] { return monster->IsDead(); }));
    EXPECT_NEAR(Machine().Pos().x, -25 + GunRange, 1);
    // With the monster dead it must take up its walk to the right again.
    RunFor(1);
    EXPECT_TRUE(Machine().IsMoving());
    EXPECT_EQ(Machine().GetFaceDirection().x, 1);
}

TEST_F(AI, RoleInsideItsBlindZoneBacksOutAndShootsHoweverFarItHasWalked)
{
    Edit<RoleReference>(MachineId).BlindZone = 1.3f;
    // One hit kills, so a death shows that a shot was possible at all.
    Edit<RoleReference>(DummyId).Hp = 1;
    StartArena();
    Arm();
    Machine().ResumeAI();
    // At some of these a float rounds the point at the edge of the zone to just inside it.
    for (const float x : {3.f, 70.f, 900.f, 5000.f, 100'000.f}) {
        Machine().SetPos({x, 0, 0});
        // Half a unit away in a zone of 1.3, so the machine has to back off by 0.8. At 100,000
        // neighbouring floats are about 0.008 apart, which is where the rounding shows.
        const auto monster = Spawn(DummyId, {x + 0.5f, 0});
        EXPECT_TRUE(RunUntil([&] { return monster->IsDead(); }, 5)) << x;
    }
}

TEST_F(AI, ManualMachineWaitsForATargetUntilTheModeLapses)
{
    StartArena();
    Arm();
    Game().SetFightMode(FightMode::Manual);
    const auto monster = Spawn(DummyId, {8, 0});
    Machine().ResumeAI();
    // The two runs bracket the end of the mode: at 9.9 seconds the machine still ignores a monster
    // that was there all along, and by 10.2 it has chosen it.
    RunFor(9.9);
    EXPECT_EQ(Machine().AttackTarget(), nullptr);
    EXPECT_EQ(Machine().Pos().x, 0);
    RunFor(0.3);
    EXPECT_EQ(Machine().AttackTarget(), monster.get());
}

TEST_F(AI, MonstersLeaveTheirPlaceAsOftenAsTheirHealthSays)
{
    // `percent` is the share of decisions that end in a move, and `isFlight` whether those moves
    // mostly lead away from the machine.
    const struct {
        int roleId;
        int hp;
        int percent;
        bool isFlight;
    } cases[] = {{GruntId, 50, 4, true},
                 {GruntId, 30, 14, true},
                 {BossId, 80, 9, false},
                 {BossId, 60, 3, true},
                 {BossId, 40, 9, true}};
    Edit<RoleReference>(BossId).DefaultWeaponId = GunId;
    SkillRow().Cooldown = 1e6;
    StartArena();
    for (const auto& monster : cases) {
        const auto role = Spawn(monster.roleId, {8, 0});
        role->SetHp(monster.hp, 0);
        auto& ai = *role->GetComponent<AIMonsterComponent>(false);
        int moves = 0;
        int retreats = 0;
        // Each round forces the role back to idle and asks for one fresh decision. No frame of the
        // game runs in between, so the rounds stay alike.
        for (int frame = 0; frame < 10'000; ++frame) {
            ai.Toggle(ActionType::Idle);
            role->SelectNewTarget(&Machine());
            ai.Update();
            moves += ai.IsMoving();
            // The monster stands to the right of the machine, so facing right means turning away.
            retreats += role->GetFaceDirection().x > 0;
        }
        // 14 percent of 10,000 is 1400, with a standard deviation of about 35, so 90 leaves room
        // for chance and still tells the cases apart.
        EXPECT_NEAR(moves, monster.percent * 100, 90) << monster.hp;
        EXPECT_EQ(retreats > moves / 2, monster.isFlight) << monster.hp;
    }
}

TEST_F(AI, WalkEndsOnTimeAndStepsAsideFromATeamMate)
{
    StartArena();
    const auto standing = Spawn(DummyId, {6, 0});
    const auto walker = Spawn(DummyId, {12, 0});
    // A mind that decides nothing.
    walker->AddComponent<AIComponent>();
    walker->ImmediateAI();
    // The goal is the very place where the other monster stands.
    walker->AIMove(MoveType::TargetPos, {6, 0, 0}, false);
    RunFor(1);
    EXPECT_NEAR(walker->Pos().x, 12 - WalkSpeed, 0.01f);
    RunFor(2);
    // Accepts a distance of about 0.8 to 1: the walker ends beside its team mate and not on top of
    // it.
    EXPECT_NEAR(walker->Distance(*standing), 0.9f, 0.101f);
    EXPECT_TRUE(walker->CheckAction(RoleAction::Idle));
}

TEST_F(AI, BossChargesAtTwiceItsSpeedAndNoFaster)
{
    StartArena();
    const auto boss = Spawn(DummyId, {10, 0});
    // Takes away its own AI, which could replace the walk ordered below.
    boss->RemoveAllComponent();
    boss->AddComponent<AIComponent>();
    boss->AddComponent<AIAssaultComponent>();
    boss->ImmediateAI();
    boss->SetAttackTarget(&Machine());
    boss->AIMove(MoveType::TargetPos, {100, 0, 0}, false);
    // Each round measures the mean speed over one assault time: the first is a plain walk, the
    // second is doubled, and the third shows that it does not double again.
    for (const float factor : {1.f, 2.f, 2.f}) {
        const float start = boss->Pos().x;
        RunFor(AIAssaultComponent::AssaultTime);
        EXPECT_NEAR((boss->Pos().x - start) / AIAssaultComponent::AssaultTime, factor * WalkSpeed, 0.1f);
    }
}

TEST_F(AI, NewModelOfAnIdleRolePlaysItsIdleAnimation)
{
    StartArena();
    Machine().DestroyModel();
    // The role stays idle throughout, so no change of action starts the animation; the new model
    // has to pick it up when it is made.
    Machine().CreateModel(Machine().RoleRef()->ModelId, Vector3(0), "");
    EXPECT_EQ(Machine().GetRoleModel()->GetCurrentActionName(), "idle");
}

} // namespace
