/*
 * Checks when a skill fires, what its bullets do once their shooter, weapon or target is gone, and
 * how bullet objects are reused. Most tests first edit the skill and bullet rows, then start the
 * arena, and either let the machine's own AI shoot or drive the skill by hand through its states.
 * Timings are taken by stepping frame by frame and noting when a new bullet shows up, so expected
 * values include the few frames that a shot spends between states.
 */
#include "battle/bullets/TrackBullets.h"
#include "engine/core/Time.h"
#include "framework/Global.h"
#include "support/BattleTest.h"

using namespace Client;

namespace {

class Skills : public BattleTest {
protected:
    // When, from now, the machine's bullets appear.
    std::vector<double> ShotTimes(double seconds)
    {
        const double start = Engine::Time::Now();
        std::vector<double> times;
        // A reference becomes empty when its bullet is destroyed, as the last test here shows. A
        // new bullet at the address of an old one is therefore still counted, which plain pointers
        // would miss.
        std::vector<Engine::Ref<Bullet>> seen;
        while (Engine::Time::Now() - start < seconds) {
            Step();
            for (Bullet* bullet : Bullets())
                if (std::ranges::find(seen, bullet, &Engine::Ref<Bullet>::Get) == seen.end()) {
                    seen.emplace_back(bullet);
                    times.push_back(Engine::Time::Now() - start);
                }
        }
        return times;
    }

    // The dummy's row is edited before it is spawned, with enough hit points to outlast the shots.
    // The AI resumes last, so the cooldown is measured with the target already chosen.
    void FaceADummy()
    {
        Edit<RoleReference>(DummyId).Hp = 1'000'000;
        StartArena();
        Arm();
        Machine().SelectNewTarget(Spawn(DummyId, {8, 0}).get());
        Machine().ResumeAI();
    }
};

TEST_F(Skills, BurstFollowsTheCooldownAndIsSpacedByTheInterval)
{
    SkillRow().Cooldown = 2;
    SkillRow().ShotCount = 3;
    SkillRow().ShotInterval = 0.5f;
    FaceADummy();

    // Every shot takes a few frames to pass through its states.
    const auto times = ShotTimes(5.8);
    // The shots fall near 2.05, 2.65, 3.25 and 5.30. A fifth would come near 5.90, just outside
    // the 5.8 that are watched.
    ASSERT_EQ(times.size(), 4u);
    EXPECT_NEAR(times[0], 2.05, TwoFrames);
    EXPECT_NEAR(times[1] - times[0], 0.6, TwoFrames);
    EXPECT_NEAR(times[2] - times[1], 0.6, TwoFrames);
    EXPECT_NEAR(times[3] - times[2], 2.05, TwoFrames);
}

TEST_F(Skills, BurstWithoutAnIntervalFlashesOnce)
{
    SkillRow().ShotCount = 3;
    BulletRow().ShotEffect = "flash";
    FaceADummy();
    // Three bullets but one flash: the muzzle effect belongs to the burst, not to the bullet.
    EXPECT_EQ(ShotTimes(1.5).size(), 3u);
    EXPECT_EQ(CountEffects("flash"), 1);
}

TEST_F(Skills, RefusedShotCostsAWholeCooldown)
{
    FaceADummy();
    Machine().SetState(RoleState::StopShot);
    RunFor(1.2);
    Machine().UnsetState(RoleState::StopShot);
    const auto times = ShotTimes(1.5);
    ASSERT_EQ(times.size(), 1u);
    // The attempt near 1.05 is refused during the first 1.2, and the next comes near 2.1, which is
    // 0.9 after the ban is lifted. A skill that retried at once would fire near 0.
    EXPECT_NEAR(times[0], 0.9, 0.1);
}

TEST_F(Skills, ShotOfEveryKindEndsWithoutItsTemplateOrItsTarget)
{
    // No template has this name, so each attempt to make a bullet logs an error. The count of
    // those errors tells below whether a bullet was attempted.
    BulletRow().FlyEffect = "no_such_bullet";
    SkillRow().BulletCount = 1;
    StartArena();
    for (int type = 1; type <= static_cast<int>(SkillType::SkillRound); ++type) {
        SkillRow().LogicId = type;
        const auto target = Spawn(DummyId, {8, 0});
        FireAt(*target);
        Step();
        EXPECT_EQ(MachineSkill().GetStatus(), SkillStatus::CDStart) << type;
        EXPECT_GT(TakeErrors("no_such_bullet"), 0) << type;

        // Puts the skill back by hand to where a shot begins, so the target can die between the
        // shot and the next frame. No error may follow, because no bullet is attempted for a dead
        // target, yet the skill must still reach its cooldown.
        MachineSkill().SetStatus(SkillStatus::ShootBegin);
        ASSERT_TRUE(MachineSkill().Shoot(Machine()));
        Kill(*target);
        Step();
        EXPECT_EQ(MachineSkill().GetStatus(), SkillStatus::CDStart) << type;
        EXPECT_EQ(TakeErrors("no_such_bullet"), 0) << type;
    }
}

TEST_F(Skills, BulletOutlivesItsWeaponButDoesNoDamageForADeadShooter)
{
    // At speed 4 the bullet needs about two seconds for the 8 units, which leaves time to take the
    // weapon away in flight.
    SkillRow().BulletSpeed = 4;
    BulletRow().HitEffect = "flash";
    StartArena();
    const auto dummy = Spawn(DummyId, {8, 0});
    FireAt(*dummy);
    const std::weak_ptr<ClientItem> weapon = Share(Machine().GetWeapon());
    Machine().SetWeapoin(nullptr);
    RunUntil([&] { return Bullets().empty(); });
    EXPECT_EQ(dummy->CurHp(), MonsterHp - 10);
    Step(2);
    EXPECT_TRUE(weapon.expired());

    // At the hit the first of these still plays its death, and the second is gone altogether.
    for (const float distance : {2.f, 8.f}) {
        // Only a weak pointer is kept, so the test does not prolong the shooter's life. The new
        // flash proves that the bullet arrived, and the machine's full hit points that it did no
        // harm.
        const std::weak_ptr<Role> shooter = Spawn(GruntId, {distance, 0});
        RunUntil([&] { return !Bullets().empty(); });
        const int flashes = CountEffects("flash");
        Kill(*shooter.lock());
        RunUntil([&] { return Bullets().empty(); });
        EXPECT_EQ(CountEffects("flash"), flashes + 1);
        EXPECT_EQ(Machine().CurHp(), MachineHp);
    }
}

TEST_F(Skills, PooledBulletLeavesItsObjectForTheNext)
{
    StartArena();
    Arm();
    const Engine::Ref<Bullet> first = MachineSkill().CreateBullet<BulletTriangle>({0, 1, 0}, true);
    const Engine::Ref<Engine::SceneObject> object = first->GetSceneObject();
    first->Destroy();
    // The second call must have no effect. If it returned the object to the pool again, the next
    // two bullets would share one object, which the comparisons below would reveal.
    first->Destroy();
    Step();
    EXPECT_FALSE(first);

    EXPECT_EQ(MachineSkill().CreateBullet<BulletTriangle>({0, 1, 0}, true)->GetSceneObject(), object.Get());
    const Bullet* third = MachineSkill().CreateBullet<BulletTriangle>({0, 1, 0}, true);
    EXPECT_NE(third->GetSceneObject(), object.Get());
    EXPECT_EQ(third->GetSceneObject()->GetComponents<Bullet>().size(), 1u);
}

} // namespace
