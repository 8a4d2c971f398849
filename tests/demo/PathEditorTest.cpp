/*
 * Drives the path editor as a user would, with clicks, drags, wheel turns and typed text, and
 * reads the outcome from the scene. SetUp opens the scene anew for each PathEditorTest, and the
 * helpers turn point numbers into screen positions for the pointer. The path has seven points
 * forming two curves that share point 3, and the drawn line has 50 positions for each curve. The
 * last test uses another scene and opens it itself.
 */
#include "DemoTest.h"
#include "demo/editor/CameraCon.h"
#include "demo/editor/FishCon.h"
#include "demo/editor/FishPathZemp.h"

using namespace Engine;

namespace {

class PathEditorTest : public DemoTest {
protected:
    void SetUp() override { Open("path-editor"); }

    static FishPathZemp& Editor() { return FishPathZemp::Instance(); }
    static Transform& Point(int index) { return *Editor().BezierPoints.at(index); }
    static Vector3 CameraPosition() { return At("Main Camera").Position(); }
    static std::string Selection() { return Editor().CurSelectPoint ? Editor().CurSelectPoint->Name() : "none"; }
    void Select(int index) { m_Hand.Click(OnScreen(Point(index).Position())); }

    // Leaves the edit unfinished on purpose: the caller ends it, either with Enter or by clicking
    // elsewhere, and the tests tell these two apart.
    void Type(const std::string& field, const std::string& text)
    {
        m_Hand.Click("Canvas/Tools/" + field);
        Input::InjectKey(Key::A, true);
        Input::InjectText(text);
        Step(3);
    }

    static constexpr Vector2 EmptySpace{800, 700};
};

} // namespace

TEST_F(PathEditorTest, ADraggedPointStaysUnderThePointerAndTakesTheLineAlong)
{
    const Camera& camera = *Camera::Main();
    const Vector3 before = camera.WorldToScreenPoint(Point(3).Position()), eye = CameraPosition();
    // The grip is 5 pixels off the point's centre in both directions and has to stay so. From (5,
    // 5) to (105, 65) the point moves by (100, 60) and does not jump to the pointer.
    m_Hand.Drag(Vector2(before) + Vector2(5, 5), Vector2(before) + Vector2(105, 65));

    EXPECT_TRUE(IsNear(camera.WorldToScreenPoint(Point(3).Position()), before + Vector3(100, 60, 0), 3));
    // The depth must not change, so the drag runs in a plane parallel to the screen.
    EXPECT_NEAR(camera.WorldToScreenPoint(Point(3).Position()).z, before.z, 1e-3f);
    EXPECT_TRUE(IsNear(CameraPosition(), eye));

    const auto& line = Get<LineRenderer>("Line");
    ASSERT_EQ(line.PositionCount(), 100);
    // Index 49 is the last position of the first curve and 99 that of the second, so these are
    // points 3 and 6 themselves.
    EXPECT_EQ(line.GetPosition(49), Point(3).Position());
    EXPECT_EQ(line.GetPosition(99), Point(6).Position());

    const Vector3 dropped = Point(3).Position();
    // The button is up by now, and moving on must leave the point where it was dropped.
    m_Hand.MoveBy({50, 50});
    EXPECT_EQ(Point(3).Position(), dropped);
}

TEST_F(PathEditorTest, AnArrowMovesItsPointAlongThatAxisOnly)
{
    Select(3);
    for (int axis = 0; axis < 3; ++axis) {
        // A column of the identity matrix is the unit vector of that axis. The position is read
        // again in each round, because the arrows travel with their point.
        const Vector3 before = Point(3).Position(), along = glm::mat3(1)[axis];
        const Vector2 tip = OnScreen(before + along * 2.4f);
        // The drag ends 8 pixels beside the axis in both directions, so a point that simply
        // followed the pointer would leave its axis.
        m_Hand.Drag(tip, OnScreen(before + along * 5.f) + Vector2(8, 8));

        const Vector3 moved = Point(3).Position() - before;
        EXPECT_GT(moved[axis], 0.3f) << axis;
        EXPECT_TRUE(IsNear(moved, along * moved[axis])) << axis;
        EXPECT_EQ(Selection(), "3");
    }
}

TEST_F(PathEditorTest, ClicksSelectAndOnlyEmptySpaceDeselectsAndOrbits)
{
    Select(3);
    Select(6);
    EXPECT_EQ(Selection(), "6");
    EXPECT_TRUE(IsShown("Points/6/Axes"));
    EXPECT_FALSE(IsShown("Points/3/Axes"));

    // The interface shields a point behind it, too.
    const Vector3 eye = CameraPosition(), hidden = Camera::Main()->ScreenToWorldPoint({600, 40, 20});
    Point(0).SetPosition(hidden);
    m_Hand.Drag(Vector2(600, 40), EmptySpace);
    EXPECT_EQ(Selection(), "6");
    EXPECT_EQ(Point(0).Position(), hidden);
    EXPECT_TRUE(IsNear(CameraPosition(), eye));

    m_Hand.Drag(EmptySpace - Vector2(450, 0), EmptySpace);
    EXPECT_EQ(Selection(), "none");
    // 450 pixels sideways turn the camera by 90 degrees about the vertical axis, 0.2 degrees for
    // each pixel. The camera keeps facing the origin, so its forward direction is the reverse of
    // its own position.
    EXPECT_TRUE(IsNear(CameraPosition(), AngleAxis(90, {0, 1, 0}) * eye, 0.01f));
    EXPECT_TRUE(IsNear(At("Main Camera").Forward(), -glm::normalize(CameraPosition())));
}

TEST_F(PathEditorTest, ZoomStopsAtBothLimitsAndKeepsItsDirection)
{
    const Vector3 direction = glm::normalize(CameraPosition());
    // A thousand notches overshoot either limit by far. The camera stops at 0.1 and at 300 units
    // from the origin, still on the line on which it started.
    for (const auto& [notches, distance] : {std::pair(1000.f, 0.1f), std::pair(-1000.f, 300.f)}) {
        m_Hand.Wheel(EmptySpace, notches);
        EXPECT_TRUE(IsNear(CameraPosition(), direction * distance)) << notches;
    }
}

TEST_F(PathEditorTest, OnlyATypedWholeNumberMovesThePointItWasTypedFor)
{
    Select(3);
    // The order matters: the first text is accepted and sets -2, and the other two must leave that
    // value in place, both in the point and in the field.
    for (const char* text : {"-2", "2.5", "far"}) {
        Type("IFY", text);
        Input::InjectKey(Key::Enter);
        Step(2);
        EXPECT_EQ(Point(3).Position(), Vector3(0, -2, 0)) << text;
        EXPECT_EQ(Get<InputField>("Canvas/Tools/IFY").GetText(), "-2");
    }

    const Vector3 other = Point(6).Position();
    Type("IFZ", "-1");
    // No Enter here. The click on another point ends the edit, and the number must still go to
    // point 3, although the selection is changing at that moment.
    Select(6);
    EXPECT_EQ(Point(3).Position(), Vector3(0, -2, -1));
    EXPECT_TRUE(IsNear(Point(6).Position(), other));
}

TEST_F(PathEditorTest, ThePreviewSwimsThePathAsItWasWhenItStarted)
{
    const Vector3 end = Point(6).Position();
    m_Hand.Click("Canvas/Tools/Play");
    m_Hand.Click("Canvas/Tools/Camera");
    EXPECT_EQ(Camera::Main(), &Get<Camera>("DisplayCamera"));
    EXPECT_EQ(Get<Text>("Canvas/Tools/Play/Text").GetText(), "停止");
    // The end point moves away after the start, so the fish proves below that it swims a copy of
    // the path by stopping at the old place.
    Point(6).SetPosition({0, 0, 0});

    const Vector3 before = At("ToyFish").Position();
    Step();
    // In one frame the fish covers its speed times the frame's length, whatever the shape of the
    // curve.
    EXPECT_NEAR(glm::distance(At("ToyFish").Position(), before), Editor().MoveSpeed * FrameSeconds, 0.005);
    RunFor(8);
    EXPECT_EQ(At("ToyFish").Position(), end);
    m_Hand.Click("Canvas/Tools/Play");
    EXPECT_FALSE(IsShown("ToyFish"));
}

TEST_F(PathEditorTest, AGivenPathPlacesThePointsAndNoneParksThem)
{
    Editor().CurveLineSwitch = false;
    Editor().curPathPoints = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 1, 0}, {3, 2, 0}, {3, 3, 0}};
    Editor().MakePoint();
    Step();
    EXPECT_EQ(Point(5).Position(), Vector3(3, 2, 0));
    // Position 50 opens the second curve, so it equals point 3, as position 49 does at the end of
    // the first.
    EXPECT_EQ(Get<LineRenderer>("Line").GetPosition(50), Vector3(3, 0, 0));
    EXPECT_TRUE(IsShown("Canvas/Paths/FlowSlider"));

    // Without a path the points stay in the scene but are hidden and moved out of the way.
    Editor().curPathPoints.reset();
    Editor().MakePoint();
    EXPECT_EQ(Point(5).Position(), Vector3(0, 0, 44));
    EXPECT_FALSE(IsShown("Points/5"));
}

TEST_F(PathEditorTest, AFishCarriesWhatIsLeftOfOneCurveIntoTheNext)
{
    auto& fish = Get<FishCon>("ToyFish");
    fish.Curves = {{2, 10, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}},
                   {2, 10, {3, 0, 0}, {3, 1, 0}, {3, 2, 0}, {3, 3, 0}}};
    // The straight first curve is 3 units long, which takes 1.5 seconds at speed 2.
    EXPECT_FLOAT_EQ(fish.Curves[0].MoveTime, 1.5f);
    fish.curSpeed = 60;
    for (int frame = 0; frame < 3; ++frame)
        fish.MoveFishByDistance(fish.curIndex, fish.curDistance);
    // This is 4 units along the path: 3 on the first curve and 1 on the second. A fish that
    // dropped the remainder at the joint would be short of it.
    EXPECT_TRUE(IsNear(fish.GetTransform()->Position(), {3, 1, 0}));
}

TEST_F(DemoTest, AGrowingLineFollowsPointsDraggedBehindAndAheadOfItsTip)
{
    Open("growing-line");
    // Point 0 lies behind the tip of the growing line and point 4 ahead of it. Both changes must
    // show in the finished line.
    for (const char* point : {"Line/0", "Line/4"}) {
        m_Hand.Press(OnScreen(At(point).Position()));
        m_Hand.MoveBy({0, 50});
        m_Hand.Release();
    }
    EXPECT_TRUE(IsNear(At("Line/0").Position(), {-10, -1, 0}));
    RunFor(8);
    const auto& line = Get<LineRenderer>("Line");
    ASSERT_EQ(line.PositionCount(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(IsNear(line.GetPosition(i), At("Line").GetChild(i)->Position(), 0.1f)) << i;
}
