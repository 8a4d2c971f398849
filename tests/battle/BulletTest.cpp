/*
 * Fires the machine's weapon in an arena and checks where the bullets go, whom they hurt and when
 * they vanish. A test chooses the pattern by editing the skill and bullet rows, fires at a spawned
 * monster and lets time run. Places are measured from the muzzle and damage is read from the
 * health that is left. The arena is new for each test, but rows edited in one case of a loop stay
 * for the next, so each case sets whatever it varies.
 */
#include "battle/bullets/Bullet.h"
#include "engine/core/Time.h"
#include "framework/Global.h"
#include "support/BattleTest.h"

#include <gmock/gmock.h>

using namespace Client;

namespace {

// The muzzle is at (0, 1), and bullets fly 10 units a second.
class BulletKinds : public BattleTest {
protected:
    void SetUp() override
    {
        BattleTest::SetUp();
        StartArena();
    }

    static void Use(SkillType type) { SkillRow().LogicId = static_cast<int>(type); }

    // A target that the machine may shoot at but that stands in no bullet's way.
    void FireAtNothing(float side = 1)
    {
        const auto target = Spawn(DummyId, {8 * side, 0});
        FireAt(*target);
        // Killed right after the shot, before any bullet can reach it.
        Kill(*target);
    }

    // Relative to the muzzle.
    std::vector<Vector2> Places()
    {
        std::vector<Vector2> places;
        for (const Bullet* bullet : Bullets())
            places.push_back(Vector2(bullet->Pos()) - Vector2(0, 1));
        return places;
    }

    void RunUntilBulletsEnd()
    {
        ASSERT_TRUE(RunUntil([&] { return Bullets().empty(); }, 10));
    }
};

// A place given by distance and direction from the muzzle, with 0 degrees to the right and 180 to
// the left.
Vector2 Polar(float radius, float degrees)
{
    return Global::CalcCircle(Vector3(0), degrees * Engine::Deg2Rad, radius);
}

TEST_F(BulletKinds, EachPatternFollowsItsPathAndEndsWithItsRange)
{
    using enum SkillType;
    // In half a second a bullet covers 5 units. Four in a triangle of 30 degrees fly 15 and 30 to
    // each side of straight ahead, so to the left they are at 195, 210, 165 and 150. Circles have
    // a radius of 2 round a centre that flies on: 7 and 3 when still, and a quarter turn later 2
    // above and 2 below.
    const struct {
        const char* what;
        SkillType type;
        int count;
        float angleRange;
        float rotation;
        float facing;
        std::vector<Vector2> afterHalfASecond;
    } cases[] = {
        {"line", SkillNormal, 0, 0, 0, -1, {{-5, 0}}},
        {"triangle of one", SkillTriangle, 1, 0, 0, 1, {{5, 0}, Polar(5, 10), Polar(5, -10)}},
        {"triangle of four", SkillTriangle, 4, 30, 0, -1, {Polar(5, 195), Polar(5, 210), Polar(5, 165), Polar(5, 150)}},
        {"triangle of none", SkillTriangle, 0, 30, 0, 1, {}},
        {"round", SkillRound, 4, 0, 0, -1, {{5, 0}, {0, 5}, {-5, 0}, {0, -5}}},
        {"still circle", SkillCircle, 2, 0, 0, 1, {{7, 0}, {3, 0}}},
        {"turning circle", SkillCircle, 2, 0, 1, 1, {{5, 2}, {5, -2}}},
        {"helix", SkillHelix, 0, 0, 0, 1, {{5, 2}}},
        {"fast helix", SkillHelix, 0, 0, 3, 1, {{5, -2}}},
        {"fan", SkillFan, 0, 0, 0, -1, {Polar(5, 150)}},
        {"half fan", SkillFan, 0, 0, 0.5f, 1, {Polar(5, 75)}},
    };
    SkillRow().Radius = 2;
    for (const auto& shot : cases) {
        SCOPED_TRACE(shot.what);
        Use(shot.type);
        SkillRow().BulletCount = shot.count;
        SkillRow().AngleRange = shot.angleRange;
        SkillRow().RotationSpeed = shot.rotation;
        FireAtNothing(shot.facing);
        // A tween makes its first step in the frame of the shot.
        Step(shot.type == SkillNormal ? 14 : 15);

        const auto places = Places();
        ASSERT_EQ(places.size(), shot.afterHalfASecond.size());
        for (std::size_t i = 0; i < places.size(); ++i)
            EXPECT_LT(glm::distance(places[i], shot.afterHalfASecond[i]), 0.01f)
                << i << " at " << places[i].x << ", " << places[i].y;
        // This makes 2.9 seconds in the air, with every bullet still there. The next 0.2 pass the
        // 3 seconds that a range of 30 units lasts at this speed.
        RunFor(2.4);
        EXPECT_EQ(Bullets().size(), places.size());
        RunFor(0.2);
        EXPECT_TRUE(Bullets().empty());
    }
}

TEST_F(BulletKinds, LineBurstTakesTurnsInThreeLanes)
{
    SkillRow().ShotCount = 4;
    SkillRow().AngleRange = 50;
    // Slow enough that the first bullet is still on its way when the fourth is fired.
    SkillRow().BulletSpeed = 1;
    Arm();
    Machine().SelectNewTarget(Spawn(DummyId, {8, 0}).get());
    Machine().ResumeAI();
    RunUntil([&] { return Bullets().size() == 4; });

    std::vector<float> lanes;
    for (const Vector2& place : Places())
        lanes.push_back(place.y);
    // A range of 50 puts the side lanes half a unit off the middle, and the fourth shot starts
    // over in the middle.
    EXPECT_THAT(lanes, testing::Pointwise(testing::FloatNear(1e-4f), {0.f, 0.5f, -0.5f, 0.f}));
}

TEST_F(BulletKinds, AimedShotsRiseToATargetThatLevelOnesMiss)
{
    SkillRow().BulletCount = 1;
    for (const SkillType type :
         {SkillType::SkillNormal, SkillType::SkillCircle, SkillType::SkillTriangle, SkillType::SkillHelix})
        for (const bool isAim : {false, true}) {
            Use(type);
            SkillRow().IsAim = isAim;
            // Stands at a height of 5, well above a bullet that leaves the muzzle at 1 and stays
            // level.
            const auto flier = Spawn(DummyId, {6, 5});
            FireAt(*flier);
            RunUntilBulletsEnd();
            // Damage has to match the aim both ways: aimed shots hit and level ones miss.
            EXPECT_EQ(flier->CurHp() < MonsterHp, isAim) << static_cast<int>(type);
            Kill(*flier);
        }
}

TEST_F(BulletKinds, BulletStopsInAllThatItMeetsFirstUnlessItPenetrates)
{
    // The row that makes the gun itself penetrate, as passive skill 1 in the last case.
    Add<PassiveSkillReference>(1, [](auto& row) { row.NWeaponForce = PassiveWeaponForce::Penetrate; });
    const struct {
        const char* look;
        bool byRow;
        int passive;
        int damageBehind;
    } cases[] = {{"bullet", false, 0, 0}, {"point", false, 0, 0}, {"bullet", true, 0, 10}, {"bullet", false, 1, 10}};
    for (const auto& shot : cases) {
        BulletRow().FlyEffect = shot.look;
        SkillRow().IsPenetrate = shot.byRow;
        Edit<EquipReference>(GunId).PassiveSkills = {shot.passive};
        // Two share one place, so a bullet meets both at once and must hurt both before it stops.
        // The third stands behind them and is reached only by penetration, whether the skill row
        // or the gun's passive grants it.
        const RoleList line{Spawn(DummyId, {4, 0}), Spawn(DummyId, {4, 0}), Spawn(DummyId, {8, 0})};
        FireAt(*line[0]);
        RunUntilBulletsEnd();
        EXPECT_EQ(line[0]->CurHp(), MonsterHp - 10);
        EXPECT_EQ(line[1]->CurHp(), MonsterHp - 10);
        EXPECT_EQ(line[2]->CurHp(), MonsterHp - shot.damageBehind);
        KillMonsters();
    }
}

TEST_F(BulletKinds, PenetratingBulletHitsAgainOnlyAfterLeaving)
{
    SkillRow().IsPenetrate = true;
    const auto target = Spawn(DummyId, {4, 0});
    FireAt(*target);
    // The bullet is now about 7 units out and has passed through the target, which took one hit
    // however many frames that lasted.
    RunFor(0.7);
    // Puts the target in the bullet's way again, for a second hit of 10.
    target->SetPos({12, 0, 0});
    RunUntilBulletsEnd();
    EXPECT_EQ(target->CurHp(), MonsterHp - 20);
}

TEST_F(BulletKinds, MissilesArcAndComeDownOnATargetThatHasMoved)
{
    // `arcSide` is 1 for an arc that rises and -1 for one that dips. The plain missile mirrors its
    // arc when fired to the left, while the sky missile climbs either way.
    const struct {
        SkillType type;
        float targetX;
        float arcSide;
    } cases[] = {{SkillType::SkillMissile, 9, 1},
                 {SkillType::SkillMissile, -9, -1},
                 {SkillType::SkillSkyMissile, 9, 1},
                 {SkillType::SkillSkyMissile, -9, 1}};
    SkillRow().IsPenetrate = true;
    for (const auto& shot : cases) {
        Use(shot.type);
        // A plain missile with no angle set is expected to arc as far as the sky missile does with
        // 80.
        SkillRow().AngleRange = shot.type == SkillType::SkillMissile ? 0 : 80;
        SkillRow().AngleWeaken = 40;
        const auto target = Spawn(DummyId, {shot.targetX, 0});
        FireAt(*target);
        RunFor(0.3);
        // The angle of 80 is used up after 14 fixed steps.
        EXPECT_NEAR(Places().at(0).y * shot.arcSide, 1.57f, 0.05f);
        // Moved after the launch, so only a missile that keeps steering can hit it.
        target->SetPos({shot.targetX, -3, 0});
        ASSERT_TRUE(RunUntil([&] { return target->CurHp() < MonsterHp; }, 2));
        // A missile ends with its hit even though the row says that it penetrates.
        EXPECT_TRUE(Bullets().empty());
        Kill(*target);
    }

    // Still the sky missile of the last case. Having lost its target, it must fly on to the end of
    // its range.
    FireAtNothing();
    RunFor(2.9);
    EXPECT_GT(Places().at(0).x, 25);
    RunUntilBulletsEnd();
}

TEST_F(BulletKinds, LockedBulletPassesOthersAndCatchesAWalkingTarget)
{
    SkillRow().IsLock = true;
    const auto bystander = Spawn(DummyId, {3, 0});
    const auto target = Spawn(DummyId, {8, 0});
    FireAt(*target);
    RunUntil([&] {
        // One such move a frame is about 3 units a second, slow enough for a bullet at 10 to catch
        // up.
        target->SetPos(target->Pos() + Vector3(0.1f, 0.02f, 0));
        return Bullets().empty();
    });
    EXPECT_EQ(bystander->CurHp(), MonsterHp);
    EXPECT_EQ(target->CurHp(), MonsterHp - 10);
    KillMonsters();

    FireAtNothing();
    Step();
    // A target that is gone before the first step ends the bullet at once, unlike one lost later.
    EXPECT_TRUE(Bullets().empty());

    // Lost in flight, the target leaves it going straight on.
    FireAt(*Spawn(DummyId, {8, 0}));
    Step(3);
    KillMonsters();
    RunFor(2);
    // Three steps and 2 seconds make 2.1 seconds, or 21 units at full speed.
    EXPECT_NEAR(Places().at(0).x, 21, 0.3f);
    RunUntilBulletsEnd();
}

TEST_F(BulletKinds, LaserHitsAlongItsLineAtOnceAndHoldsTheShotWhileItShows)
{
    Use(SkillType::SkillLaser);
    BulletRow().FlyEffect = "laser";
    // Their boxes are 2 high, and the outer rays pass at 0.6 and 1.4.
    const std::pair<Vector2, int> cases[] = {{{5, 0}, 10},     {{80, 0}, 10},  {{5, 1.3f}, 10},
                                             {{5, -1.3f}, 10}, {{5, 1.5f}, 0}, {{-5, 0}, 0}};
    for (const auto& [pos, damage] : cases)
        Spawn(DummyId, pos);
    FireAt(*Monsters()[0]);
    // No frame has run since the shot, so the damage must already be done.
    for (int i = 0; const auto& [pos, damage] : cases)
        EXPECT_EQ(Monsters()[i++]->CurHp(), MonsterHp - damage) << pos.x << ", " << pos.y;
    RunFor(0.4);
    // The shot is held while the laser shows and is released before 0.7 seconds.
    EXPECT_EQ(MachineSkill().GetStatus(), SkillStatus::ShootBegin);
    RunFor(0.3);
    EXPECT_EQ(MachineSkill().GetStatus(), SkillStatus::CDStart);

    // This look brings an error about `AutoDestroy`, and its laser stays for about 8 seconds
    // before the cooldown can start.
    BulletRow().FlyEffect = "point";
    FireAt(*Monsters()[0]);
    RunFor(7.8);
    EXPECT_EQ(Bullets().size(), 1u);
    RunFor(0.4);
    EXPECT_TRUE(Bullets().empty());
    EXPECT_EQ(MachineSkill().GetStatus(), SkillStatus::CDStart);
    EXPECT_EQ(TakeErrors("AutoDestroy"), 1);
}

TEST_F(BulletKinds, SerialBeamFollowsItsTargetAndTicksUntilEitherEndIsGone)
{
    Use(SkillType::SkillSerial);
    BulletRow().FlyEffect = "beam";
    SkillRow().ShotInterval = 0.45f;
    SkillRow().Duration = 2;
    const auto target = Spawn(DummyId, {8, 0});
    FireAt(*target);
    target->SetPos({3, 4, 0});
    const Engine::Transform& picture = *Bullets().at(0)->GetTransform()->Find("1");
    // The far end of the picture must lie 1 above the target's new position. No frame runs after
    // the move, so the beam has to follow the change of position itself.
    EXPECT_LT(glm::distance(picture.TransformPoint({1, 0, 0}), Vector3(3, 5, 0)), 0.001f);
    RunUntilBulletsEnd();
    // Ticks fall at 0.45, 0.9, 1.35 and 1.8 seconds; the fifth, at 2.25, would come after the
    // duration of 2. Four hits of 10 make 40.
    EXPECT_EQ(target->CurHp(), MonsterHp - 40);
    // A finished beam must leave no listener behind on either role.
    EXPECT_EQ(target->onRolePosition.Count() + Machine().onRoleDie.Count(), 0);

    // The first tick kills it, and the beam must go with its target long before its 2 seconds are
    // up.
    target->SetHp(1, 0);
    FireAt(*target);
    RunFor(0.6);
    EXPECT_TRUE(target->IsDead());
    EXPECT_TRUE(Bullets().empty());

    const auto shooter = Spawn(GruntId, {5, 0});
    RunUntil([&] { return !Bullets().empty(); });
    // Removes the shooter before the first tick, so its beam must vanish without hurting the
    // machine.
    Game().ClearCampRole(RoleCamp::MonsterCamp, true);
    RunFor(0.6);
    EXPECT_TRUE(Bullets().empty());
    EXPECT_EQ(Machine().CurHp(), MachineHp);
}

} // namespace
