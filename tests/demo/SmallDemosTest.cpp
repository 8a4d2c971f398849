/*
 * Covers the smaller demos: thrown objects, a cipher, a module loader, coin popups, pointer probes
 * and a follow camera. The flight tests build their objects directly, while most of the others
 * open a scene and act on what it contains. Results are read from positions, from text on screen
 * or from the log, where TakeErrors also removes the entries it counts, so a later count starts
 * afresh.
 */
#include "DemoTest.h"
#include "demo/checks/DLLLoader.h"
#include "demo/checks/TestDES.h"
#include "demo/coins/CoinAniController.h"
#include "demo/editor/Probes.h"
#include "demo/flight/Parabola.h"
#include "demo/flight/TestBullet.h"
#include "engine/core/Files.h"
#include "engine/render/DebugLines.h"
#include "pack/Package.h"

using namespace Engine;

namespace {

class SmallDemosTest : public DemoTest {
protected:
    static Transform* Place(Vector3 position)
    {
        Transform* transform = SceneObject::Create("place")->GetTransform();
        transform->SetPosition(position);
        return transform;
    }
};

} // namespace

TEST_F(SmallDemosTest, ALobLandsOnItsGoalInEveryDirectionAndStays)
{
    // The goals include one straight up and one at the starting point, where the direction has no
    // length to divide by.
    for (const Vector3& goal : {Vector3(8, 2, 0), Vector3(-8, -2, 1), Vector3(0, 5, 0), Vector3(0, 0, 0)}) {
        auto* lob = SceneObject::Create("lob")->AddComponent<Parabola>();
        lob->pointA = Place({0, 0, 0});
        lob->pointB = Place(goal);
        RunFor(glm::length(goal) / lob->ShotSpeed / 2);
        // Halfway through the flight the lob must be above the straight line to its goal. For (8,
        // 2, 0) the length is about 8.25, so the height must reach at least 1 + 0.165.
        EXPECT_GE(lob->GetTransform()->Position().y, goal.y / 2 + glm::length(goal) / 50);
        RunFor(2);
        EXPECT_EQ(lob->GetTransform()->Position(), goal);
    }
}

TEST_F(SmallDemosTest, ThrownShotsComeDownWhereTheirSpeedTakesThem)
{
    const Transform& thrown = *SceneObject::Create("thrown")->AddComponent<Parabola2>()->GetTransform();
    TestBullet* level = SceneObject::Create("level")->AddComponent<TestBullet1>();
    TestBullet* nosing = SceneObject::Create("nosing")->AddComponent<TestBullet2>();
    // The target is 20 units away, by the sides 12 and 16, so the shots have to aim along two axes
    // at once.
    level->target = nosing->target = Place({12, 0, 16});

    RunFor(0.2);
    EXPECT_GT(nosing->GetTransform()->Forward().y, 0.5f);
    RunFor(1.2);
    EXPECT_TRUE(IsNear(thrown.Position(), {10, 0, 0}, 0.3f));
    // 315 degrees is 45 below the horizontal: the thrown object points along its fall.
    EXPECT_NEAR(thrown.EulerAngles().z, 315, 2);

    RunFor(3);
    for (const TestBullet* bullet : {level, nosing})
        EXPECT_TRUE(IsNear(bullet->GetTransform()->Position(), {12, 0, 16}, 0.6f));
    // Both bullets land on the same spot, but the first stays level while the second has tipped
    // from nose up to nose down.
    EXPECT_NEAR(level->GetTransform()->Forward().y, 0, 1e-4f);
    EXPECT_LT(nosing->GetTransform()->Forward().y, -0.5f);
}

TEST_F(SmallDemosTest, TheCipherCutsAndPadsItsKeyAndLogsFailures)
{
    Open("cipher");
    EXPECT_TRUE(WasLogged("decrypt str=Ironstride2Battle"));
    // The two keys differ only in their ninth character, which is cut off, so the text comes back
    // intact.
    EXPECT_EQ(TestDES::Decrypt(TestDES::Encrypt("铁", "12345678a", ""), "12345678b", "9"), "铁");
    // A key that is too short is filled up with the digit 0 to eight characters.
    EXPECT_EQ(TestDES::Encrypt("text", "key", ""), TestDES::Encrypt("text", "key00000", ""));
    EXPECT_EQ(TestDES::Decrypt("AAAA", "key", ""), "");
    EXPECT_EQ(TakeErrors(""), 1);
}

TEST_F(SmallDemosTest, OnlyAModuleThatShipsWithTheProgramIsLoaded)
{
    const std::filesystem::path own = DLLLoader::ModuleFolder() / "demo_module.so";
    const std::filesystem::path stranger = m_Folder.Path() / "demo_module.so";
    std::filesystem::copy_file(own, stranger);
    EXPECT_FALSE(DLLLoader::LoadDll(stranger, false));
    // This path begins with the module folder but climbs out of it again to the copy. Comparing
    // just the beginning of the path would let it through.
    EXPECT_FALSE(DLLLoader::LoadDll(own.parent_path() / stranger.lexically_relative(own.parent_path()), false));
    EXPECT_FALSE(DLLLoader::LoadDll("missing", false));
    // Nothing has been loaded so far, so the call must log no result.
    DLLLoader::Test();
    EXPECT_EQ(TakeErrors("methodShow"), 0);

    // The bundle holds a genuine module and a file that is no library at all. The data path must
    // point to it before the loads below.
    Files::Write(m_Folder.Path() / "demo.vbund", Pack::Zip({{"module.txt", Files::Read(own)}, {"junk.txt", "junk"}}));
    Application::Settings().dataPath = m_Folder.Path();
    EXPECT_TRUE(DLLLoader::LoadDll("module", true));
    EXPECT_FALSE(DLLLoader::LoadDll("junk", true));
    EXPECT_FALSE(DLLLoader::LoadDll("missing", true));
    // The two failed loads come after the good one and must not displace it, so the module still
    // answers.
    DLLLoader::Test();
    EXPECT_EQ(TakeErrors("methodShow=42"), 1);
}

TEST_F(SmallDemosTest, AFifthPopupTakesThePlaceOfTheOldestAndAllFadeAway)
{
    Open("coin-popups");
    auto& popups = Get<CoinAniController>("Canvas/Stage/Popups");
    // For each one shown, from back to front: its number, its place and its coins.
    const auto shown = [&] {
        std::string text;
        for (const auto* popup : popups.GetSceneObject()->GetComponentsInChildren<CoinAnimation>()) {
            const Transform& own = *popup->GetTransform();
            text += own.Find("title/Text")->GetComponent<Text>()->GetText() + "@" +
                    std::to_string(RoundToInt(own.LocalPosition().x)) + "x" +
                    std::to_string(own.Find("coin")->GetSceneObject()->GetComponentsInChildren<Graphic>().size()) + " ";
        }
        return text;
    };
    for (const auto& [number, rate] : {std::pair(10, 1), {900, 1}, {7, 0}, {3, 5}, {59, 10}}) {
        popups.ShowNumber(number, rate);
        RunFor(0.5);
    }
    // The newest popup is at 0 and each older one 35 further along, and the 10 has been pushed
    // out. The coins fit the number divided by the rate, kept from 1 to 20: 900 / 1 gives 20, 3 /
    // 5 gives 1 and 59 / 10 gives 5. A rate of 0 gives one coin.
    EXPECT_EQ(shown(), "900@105x20 7@70x1 3@35x1 59@0x5 ");
    RunFor(2.75);
    // The four were 4.75, 4.25, 3.75 and 3.25 seconds old. The first two are gone and the
    // youngest, drawn last, is half faded.
    EXPECT_EQ(shown(), "3@35x1 59@0x5 ");
    EXPECT_NEAR(popups.GetSceneObject()->GetComponentsInChildren<Graphic>().back()->GetColor().a, 0.5f, 0.03f);
    RunFor(1);
    popups.ShowNumber(0, 1);
    // The remaining popups have run out, and the number 0 makes no new one.
    EXPECT_EQ(shown(), "");
}

TEST_F(SmallDemosTest, TheProbesReportWhatTheyTouch)
{
    Open("probes");
    m_Hand.MoveTo(OnScreen({0.5f, 3, 0.25f}));
    EXPECT_EQ(Get<TouchPoint>("Cameras").Text(), "x:0.50 y:3.00 z:0.25");
    EXPECT_TRUE(IsNear(EyePoint::Instance().GetTransform()->Position(), At("Circle/Fish").Position(), 0.2f));

    m_Hand.Drag("Canvas/Stage/Sight", OnScreen(At("collider_denglongyu").Position()));
    EXPECT_GT(TakeErrors("Collider..."), 0);
}

TEST_F(SmallDemosTest, OnlyTheEditorOutlinesTheDeadZone)
{
    Open("follow-camera");
    ASSERT_EQ(DebugLines::OfThisFrame().size(), 4u);
    // The outline need not be centred on the camera: it reaches 2 units above it and 3 below.
    EXPECT_EQ(DebugLines::OfThisFrame()[0].from, At("Main Camera").Position() + Vector3(-4, 2, 0));
    EXPECT_EQ(DebugLines::OfThisFrame()[3].from, At("Main Camera").Position() + Vector3(-4, -3, 0));

    Application::Settings().platform = Platform::LinuxPlayer;
    // The lines belong to a single frame, so one step after the change of platform is enough to
    // see them gone.
    Step();
    EXPECT_TRUE(DebugLines::OfThisFrame().empty());
}
