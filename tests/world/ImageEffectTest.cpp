/*
 * Tests the effects that work on pictures and on the canvas: ripples, blur, a moving shine and
 * particles. Most of them are built from JSON and checked by numbers after some frames; the ripple
 * and blur tests need real pixels and compare captured pictures before and after. The wave grid is
 * tested by itself, with no engine around it.
 */
#include "app/ComponentTypes.h"
#include "engine/backend/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "support/CanvasTest.h"
#include "world/images/RapidBlur.h"
#include "world/images/UIParticleScale.h"
#include "world/images/UIParticleSystem.h"
#include "world/images/WaveGrid.h"

using namespace Client;
using namespace Engine;

namespace {

class ImageEffectTest : public CanvasTest {
protected:
    // The fixture's constructor runs before SetUp, so the game's components are known by name
    // before a test's JSON mentions them.
    ImageEffectTest() { RegisterGameComponents(); }
};

class DrawnEffectTest : public ImageEffectTest {
protected:
    // Set in the constructor, so that the display is chosen before SetUp runs.
    DrawnEffectTest() { m_Settings.display = Display::Offscreen; }
};

} // namespace

TEST(WaveGrid, ADropSpreadsAndDiesAwayEvenInACorner)
{
    WaveGrid grid(80, 60);
    grid.PutDrop(0, 0);
    grid.PutDrop(79, 59);
    // Far outside the grid, where a drop must neither write nor overflow.
    grid.PutDrop(MaxInt, MinInt);
    // (3, 4) is 5 away from the drop in the corner, so the height is cos(π/4), about 0.71. (30, 5)
    // is beyond its reach until the wave has travelled.
    EXPECT_FLOAT_EQ(grid.HeightAt(3, 4), std::cos(5 * Pi / 20));
    EXPECT_EQ(grid.HeightAt(30, 5), 0);

    for (int step = 0; step < 20; ++step)
        grid.ComputeWave();
    EXPECT_GT(std::abs(grid.HeightAt(30, 5)), 1e-3f);

    for (int step = 0; step < 1000; ++step)
        grid.ComputeWave();
    // Still water is mid grey, and 127 and 128 both count because of rounding.
    EXPECT_TRUE(std::ranges::all_of(grid.Colors(), [](Color32 c) { return c.r >= 127 && c.r <= 128; }));
}

TEST_F(DrawnEffectTest, APressMakesRipplesWhereItFallsAndTheWorkerEndsWithTheImage)
{
    SceneObject* water = Add(R"({"name": "water", "RectTransform": {"size": [1200, 200]},
        "Image": {"sprite": "builtin/loading_scenery", "material": "UI/Ripples"},
        "BoxCollider": {"size": [1200, 200, 1]}, "WaveTexture": {"waveWidth": 1200, "waveHeight": 50}})");
    // A square of 40 pixels centred on x and on height 375, where the click falls. The two squares
    // are 1000 pixels apart, so the left one shows that the ripple stays local.
    const auto around = [](int x) { return Graphics::Capture().Cropped(x - 20, 355, 40, 40).pixels; };
    const auto calmLeft = around(167), calmRight = around(1167);

    m_Hand.Click(Vector2(1167, 375));
    EXPECT_TRUE(RunUntil([&] { return around(1167) != calmRight; }, 30));
    EXPECT_EQ(around(167), calmLeft);
    Destroy(water);
    Step();
}

TEST_F(ImageEffectTest, RipplesWithoutAnImageNameWhatTheyLack)
{
    Add(R"({"name": "water", "RectTransform": {"size": [100, 100]}, "WaveTexture": {}})");
    Step(2);
    // Exactly one error after two frames: the lack is reported once, not in every frame.
    EXPECT_EQ(TakeErrors("water/ has no Image"), 1);
}

TEST_F(DrawnEffectTest, BlursSoftenAnEdgeAndFollowTheValuesSetLast)
{
    // White fills the left half of the canvas. x = 687 lies just right of the edge, where blur
    // lets light in, and 300 lies deep in the white, where blurring changes nothing.
    Add(R"({"name": "left", "RectTransform": {"anchor": [0, 0, 0.5, 1], "size": [0, 0]}, "Image": {}})");
    const auto brightnessAt = [](int x) { return Graphics::Capture().At(x, 375).r; };
    const int dark = brightnessAt(687);

    auto* blur = m_Canvas->WorldCamera()->GetSceneObject()->AddComponent<RapidBlur>();
    Step();
    EXPECT_GT(brightnessAt(687), dark + 10);
    EXPECT_EQ(brightnessAt(300), 255);

    // Set on another object, yet the first blur reads 0 as well: the values are shared, and the
    // last one set applies to both. With no iterations the edge is as sharp as before.
    SceneObject::Create("other")->AddComponent<RapidBlur>()->BlurIterations = 0;
    Step();
    EXPECT_EQ(blur->BlurIterations, 0);
    EXPECT_EQ(brightnessAt(687), dark);
}

TEST_F(ImageEffectTest, AShineCrossesInFiveSecondsAndRestsTwo)
{
    Add(R"({"name": "card", "RectTransform": {"size": [400, 100]},
            "children": [{"name": "shine", "RectTransform": {"size": [50, 100]}, "UIMoveEffect": {}}]})");
    const auto x = [&] { return At<RectTransform>("card/shine").GetTransform()->LocalPosition().x; };
    RunFor(2.5 - FrameSeconds);
    // The shine runs from -200 to 450 in five seconds, so it is at 125 halfway. The later checks
    // fall at about 5.2 and 6.9 seconds, within the rest, and at 7.2, when it has set off again.
    EXPECT_NEAR(x(), (-200 + 450) / 2.f, 1);
    RunFor(2.7);
    EXPECT_EQ(x(), -200);
    RunFor(1.7);
    EXPECT_EQ(x(), -200);
    RunFor(0.3);
    EXPECT_GT(x(), -200);
}

TEST_F(ImageEffectTest, ParticlesShrinkOnlyOnNarrowScreens)
{
    Add(R"({"name": "effect", "UIParticleScale": {},
            "children": [{"name": "sparks", "active": false, "scale": 2, "ParticleSystem": {}}]})");
    // 800 by 600 is 1.333 wide for its height, against 1334/750 = 1.779, which gives 2 * 1.333 /
    // 1.779 = 1.499. 1200 by 600 is wider than that, so the scale stays 2. The child is inactive
    // and has to be adjusted all the same.
    for (const auto& [width, scale] : {std::pair(800, 1.499f), std::pair(1200, 2.f)}) {
        Screen::SetSize(width, 600);
        At<UIParticleScale>("effect").AdjustWindow();
        EXPECT_NEAR(At<Transform>("effect/sparks").LocalScale().x, scale, 1e-3f) << width;
    }
}

TEST_F(ImageEffectTest, CanvasParticlesPlayTheirSheetOnTheUnscaledClock)
{
    // With the game's clock stopped, any movement below comes from unscaled time.
    Time::SetScale(0);
    Add(R"({"name": "bare", "UIParticleSystem": {}})");
    Add(R"({"name": "sparks", "UIParticleSystem": {},
            "ParticleSystem": {"burst": 1, "life": 2, "speed": 100, "spread": 0, "size": 20, "tiles": [2, 2]}})");
    // Without a ParticleSystem beside it the component switches itself off.
    EXPECT_FALSE(At<UIParticleSystem>("bare").Enabled());

    RunFor(1.2);
    const std::vector<Vertex>& quad = At<UIParticleSystem>("sparks").Mesh().vertices;
    ASSERT_EQ(quad.size(), 4u);
    // After 1.2 seconds at speed 100 the centre is at 120, and the left edge half the size of 20
    // before it. The age is 0.6 of the life of 2, and 0.6 * 4 = 2.4 selects the frame with index
    // 2.
    EXPECT_NEAR(quad[0].position.x, 110, 5);
    EXPECT_NEAR(quad[2].position.x - quad[0].position.x, 20, 1e-3f);
    // The third of four frames.
    EXPECT_EQ(quad[0].uv, Vector2(0, 0.5f));
    EXPECT_EQ(quad[2].uv, Vector2(0.5f, 1));
}
