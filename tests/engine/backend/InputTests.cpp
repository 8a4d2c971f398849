/*
 * Injects pointer, key and text input and checks what each frame reports. Injected input waits
 * until the next Step, which makes it visible for that frame, while lasting state such as the
 * mouse position or a composition carries over.
 */
#include "engine/backend/Input.h"

#include "support/EngineTest.h"

using namespace Engine;

namespace {

using enum PointerInput::Kind;

class InputFrames : public EngineTest {};

TEST_F(InputFrames, AClickWithinOneFrameIsSeenInThatFrameAlone)
{
    Input::InjectClick({30, 40});
    Input::InjectKey(Key::Escape);
    EXPECT_FALSE(Input::WasButtonPressed());

    Step();
    ASSERT_EQ(Input::PointerEvents().size(), 3u);
    EXPECT_EQ(Input::PointerEvents()[1].kind, Down);
    // Pressed and released can both be true in one frame, while held tells the state after all of
    // its events.
    EXPECT_TRUE(Input::WasButtonPressed() && Input::WasButtonReleased() && Input::WasKeyReleased(Key::Escape));
    EXPECT_FALSE(Input::IsButtonHeld());

    Step();
    EXPECT_TRUE(Input::PointerEvents().empty());
    EXPECT_FALSE(Input::WasButtonPressed() || Input::WasKeyReleased(Key::Escape));
    EXPECT_EQ(Input::MousePosition(), Vector2(30, 40));
}

TEST_F(InputFrames, TheFirstFingerIsAlsoTheMouse)
{
    Input::Inject(PointerInput{Down, {10, 10}, 0});
    Input::Inject(PointerInput{Down, {90, 90}, 1});
    Input::Inject(PointerInput{Move, {15, 10}, 0});
    Step();
    EXPECT_EQ(Input::Touches().size(), 2u);
    // The delta counts from where finger 0 came down, 10 to 15, and ignores finger 1.
    EXPECT_EQ(Input::MouseDelta(), Vector2(5, 0));

    Input::Inject(PointerInput{Up, {90, 90}, 1});
    Step();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].position, Input::MousePosition());
    // Lifting the second finger must not release the button that the first one holds.
    EXPECT_TRUE(Input::IsButtonHeld());
}

TEST_F(InputFrames, ACompositionLastsUntilItsTextArrives)
{
    Input::InjectComposition("guan");
    // Two steps show that the composition stays without being injected again.
    Step(2);
    EXPECT_EQ(Input::Composition(), "guan");
    Input::InjectText("关");
    Step();
    EXPECT_EQ(Input::Composition(), "");
}

} // namespace
