/*
 * Checks the packaged roles against each other instead of one by one. SetUp opens the bundles and
 * makes one object from every role template, all at the same place; the tests then start an
 * animation on the whole cast and look at the resulting poses frame by frame or at its end. A
 * role's side comes from the prefix of its name, so a new template joins the checks by being in
 * the package.
 */
#include "engine/animation/Armature.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/services/Device.h"
#include "engine/services/bundles/Bundle.h"
#include "support/EngineTest.h"

#include <cmath>

namespace {

// Every role template of the package, standing at the origin.
class Cast : public EngineTest {
protected:
    struct Member {
        std::string name;
        Engine::Ref<Engine::SceneObject> object;

        bool IsMachine() const { return name.starts_with("machine_"); }
        // Whatever is neither a machine nor a pet counts as an opponent, including a role whose
        // prefix is new.
        bool IsFriendly() const { return IsMachine() || name.starts_with("pet_"); }
        Engine::Armature& Armature() const
        {
            return *object->GetTransform()->Find("root")->GetComponent<Engine::Armature>();
        }
        Vector3 Muzzle() const { return object->GetTransform()->Find("root/FirePoint")->Position(); }
    };

    void SetUp() override
    {
        EngineTest::SetUp();
        const auto open = [&](const std::string& name) {
            const auto folder = Engine::Device::StreamingAssetsPath() / "game_quorra";
            // The bundle is kept in m_Bundles, so it outlives the pointer returned here, which the
            // loop over the templates drops.
            return m_Bundles.emplace_back(Engine::Bundle::FromFile(folder / (name + ".vbund")));
        };
        // The pictures and rigs are opened ahead of the role prefabs that are instantiated below.
        for (const char* name : {"atlas/machines", "atlas/monsters", "atlas/bosses", "rigs"})
            open(name);
        for (const auto& role : open("prefab/role")->LoadAll<Engine::Template>())
            m_Members.push_back({role->Root().Name(), Engine::Instantiate(role->Root())});
        // With an empty cast the loops of the tests would pass without having checked anything.
        ASSERT_FALSE(m_Members.empty());
    }

    void PlayAll(std::string_view animation)
    {
        for (const Member& member : m_Members)
            ASSERT_TRUE(member.Armature().Play(animation)) << member.name << " lacks " << animation;
    }

    std::vector<std::shared_ptr<Engine::Bundle>> m_Bundles;
    std::vector<Member> m_Members;
};

// Roles line up with their target and most shots fly level, so a muzzle above or below a hit box never ends its fight.
TEST_F(Cast, EveryMuzzleIsLevelWithEveryOpposingHitBox)
{
    constexpr int FramesEach = 20;
    for (const char* animation : {"idle", "walk", "attack"}) {
        PlayAll(animation);
        // The step comes after the checks, so frame 0 sees the pose right after Play.
        for (int frame = 0; frame < FramesEach; ++frame, Step())
            for (const Member& shooter : m_Members)
                for (const Member& target : m_Members) {
                    if (shooter.IsFriendly() == target.IsFriendly())
                        continue;
                    const auto& box = *target.object->GetComponent<Engine::BoxCollider2D>();
                    // The offset is relative to the role and the muzzle is a world position; they
                    // can be compared because the roles stand at the origin. A box 2 high with its
                    // offset at 1 accepts muzzles from 0 to 2, edges included.
                    ASSERT_LE(std::abs(shooter.Muzzle().y - box.Offset().y), box.Size().y / 2)
                        << shooter.name << " misses " << target.name << " in frame " << frame << " of " << animation;
                }
    }
}

TEST_F(Cast, TheDeadFadeAwayExceptForMachines)
{
    PlayAll("die");
    RunFor(1.5);
    for (const Member& member : m_Members) {
        // Stays false if there is no piece left to visit, which is how a role that has faded shows
        // itself.
        bool isShown = false;
        member.Armature().ForEachPiece([&](const auto&) { isShown = true; });
        EXPECT_EQ(isShown, member.IsMachine()) << member.name;
    }
}

} // namespace
