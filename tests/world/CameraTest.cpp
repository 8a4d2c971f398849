/*
 * Tests how the game cameras move and limit their view, and how background scenery keeps up with
 * them. A test builds one kind of camera on a tagged scene object, moves the follower or the
 * camera itself, lets frames run, and compares positions worked out from the view's size. Cameras
 * act during frames, so expectations after a move come behind a Step or RunFor.
 */
#include "engine/render/Camera.h"
#include "engine/backend/Screen.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/Template.h"
#include "support/GameTest.h"
#include "world/SpriteBackground.h"
#include "world/cameras/BoundCamera2D.h"
#include "world/cameras/CameraAdjust.h"
#include "world/cameras/FollowCamera2D.h"

using namespace Engine;

namespace {

class CameraTest : public GameTest {
protected:
    // A view of 20 by 10 units.
    template <class Kind>
    Kind* MakeCamera()
    {
        // The orthographic size of 5 is half the height, which gives 10 units, and the 1000 by 500
        // screen doubles that to a width of 20. The expected positions below rest on these
        // numbers.
        Screen::SetSize(1000, 500);
        SceneObject* object = SceneObject::Create("camera");
        object->SetTag("MainCamera");
        object->AddComponent<Camera>()->SetOrthographicSize(5);
        m_Follower = SceneObject::Create("follower")->GetTransform();
        return object->AddComponent<Kind>();
    }

    static Client::SpriteBackground* MakeLayer(std::string moveSpeed)
    {
        // Closes the name, adds a picture 30 units wide and ends the object. bg1 goes without it,
        // so the layer also has to cope with a child that has no picture. moveSpeed is pasted in
        // as text and must be a valid JSON number.
        const std::string piece = R"(", "SpriteRenderer": {"sprite": "builtin/drop_coin", "size": [30, 10]}})";
        const auto layer = Template::FromJson(Json::Parse(R"({"name": "layer", "SpriteBackground": {"m_MoveSpeed": )" +
                                                          moveSpeed + R"(}, "children": [{"name": "bg0)" + piece +
                                                          R"(, {"name": "bg1"}, {"name": "bg2)" + piece +
                                                          R"(, {"name": "bg3)" + piece + "]}"));
        return Instantiate(layer->Root())->GetComponent<Client::SpriteBackground>();
    }

    Transform* m_Follower = nullptr;
};

} // namespace

TEST_F(CameraTest, FollowsOnlyOutsideItsBoxAndComesToRestAfterAShake)
{
    auto* camera = MakeCamera<FollowCamera2D>();
    camera->MinMarginOffset = {-6, -3};
    camera->MaxMarginOffset = {-2, 3};
    camera->Smoothing = {2, 0};
    camera->SetFollower(m_Follower, true);
    // With the camera at (6, 3) the margins span x 0 to 4 and y 0 to 6, so the follower at the
    // origin sits on their lower left corner.
    EXPECT_EQ(camera->GetPos(), Vector3(6, 3, 0));

    // Still inside, since the right margin is at 6 - 2 = 4.
    m_Follower->SetPosition({3.9f, 0, 0});
    RunFor(1);
    EXPECT_EQ(camera->GetPos().x, 6);
    // This is 4 beyond the margin, so the camera has to go from 6 to 10. At a smoothing of 2 units
    // a second it is halfway, at 8, after one second.
    m_Follower->SetPosition({8, 0, 0});
    RunFor(1);
    EXPECT_NEAR(camera->GetPos().x, 8, 1e-3f);
    RunFor(2);

    camera->SetShake({0.2f, 0.1f}, 0.3f);
    Step();
    EXPECT_NE(camera->GetPos(), Vector3(10, 3, 0));
    EXPECT_NEAR(camera->GetPos().y, 3, 0.1f);
    RunFor(1);
    // The resting centre (10, 3) plus half the view, 10 across and 5 down, gives (20, -2); a
    // leftover of the shake would show here.
    EXPECT_NEAR(camera->GetPos(GameCameraPos::RightBotttom).x, 20, 1e-3f);
    EXPECT_EQ(camera->GetPos(GameCameraPos::RightBotttom).y, -2);
}

TEST_F(CameraTest, TheBoundCameraKeepsItsViewInsideTheBox)
{
    auto* camera = MakeCamera<BoundCamera2D>();
    camera->Bounds = SceneObject::Create("bounds")->AddComponent<BoxCollider2D>();
    // The box reaches to x = 30, and half a view of 10 leaves 20 as the camera's furthest centre.
    camera->Bounds->SetSize({60, 4});
    camera->SetFollower(m_Follower, false);
    m_Follower->SetPosition({100, 100, 0});
    RunFor(2);
    // The box is lower than the view, which pins the camera to the lower limit.
    EXPECT_EQ(camera->GetPos(), Vector3(20, 3, 0));
}

TEST_F(CameraTest, KeepsItsProportionsWhenTheWindowChanges)
{
    auto* camera = MakeCamera<GameCamera>();
    camera->GetSceneObject()->AddComponent<CameraAdjust>();
    // One window is narrower (1.33) and one wider (2.37) than the kept proportion of 1334 to 750
    // (1.78), so the view must be fitted in both directions.
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(2560, 1080)}) {
        Screen::SetSize(width, height);
        Step();
        EXPECT_NEAR(camera->GetRect().width, 10 * 1334 / 750.f, 0.05f);
        EXPECT_NEAR(camera->GetComponent<Camera>()->PixelRect().Center().y, height / 2.f, 1);
    }
}

TEST_F(CameraTest, SceneryFollowsByItsShareAndNeverLeavesAGap)
{
    auto* camera = MakeCamera<GameCamera>();
    const Client::SpriteBackground* layer = MakeLayer("0.5");
    Step();
    // Three pictures of 30 units in a row, the first centred on 0, reach from -15 to 75.
    EXPECT_EQ(layer->GetMaxBounds().Min().x, -15);
    EXPECT_EQ(layer->GetMaxBounds().Max().x, 75);
    camera->SetPos({2, 0, 0}, false);
    Step();
    EXPECT_EQ(layer->GetSpriteRendererBounds(0).center.x, 1);

    // Out to where a long day's walk ends, and some way back.
    for (int frame = 0; frame < 70'000; ++frame) {
        // The walk goes about 255,300 units out and 900 back. The layer covers half of that by
        // itself, so it falls behind the view unless its pieces are moved round, in either
        // direction.
        camera->SetPos(camera->GetPos() + Vector3(frame < 69'000 ? 3.7f : -0.9f, 0, 0), false);
        Step();
        const Rect view = camera->GetRect();
        ASSERT_TRUE(layer->Contains({view.Min().x, 0, 0}) && layer->Contains({view.Max().x, 0, 0})) << frame;
        // At such distances neighbouring floats are 1/64 apart, so the width of 90 can be off by a
        // few hundredths.
        ASSERT_NEAR(layer->GetMaxBounds().size.x, 90, 0.04f) << frame;
    }
}
