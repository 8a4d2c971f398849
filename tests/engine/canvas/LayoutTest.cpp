/*
 * Checks the boxes that anchors, margins and layout groups produce, in canvas units with the
 * origin at the centre and y up. A box is given as left, bottom, width and height. Several checks
 * come straight after a change, with no Step between, because reading a box must already take the
 * change into account.
 */
#include "engine/canvas/layout/Layout.h"
#include "engine/backend/Screen.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/render/Camera.h"
#include "support/CanvasTest.h"

using namespace Engine;

namespace {

using CanvasLayout = CanvasTest;

class CountingLayout : public LayoutController {
public:
    int runs = 0;

    // The axis is 0 or 1, so adding it counts a pass over both axes once.
    void ArrangeChildren(int axis) override { runs += axis; }
};

TEST_F(CanvasLayout, AnchorsAndMarginsFollowTheParent)
{
    Add(R"({"name": "panel", "RectTransform": {"anchor": [0, 1], "pivot": [0, 1], "position": [67, -75], "size": [400, 200]},
        "children": [
            {"name": "inset", "RectTransform": {"margins": [10, 20, 30, 40]}},
            {"name": "corner", "Image": {}, "RectTransform": {"anchor": [1, 0], "position": [-20, 20], "size": [40, 40]}}]})");
    // The canvas has its upper left corner at (-667, 375), so the panel's lies at (-600, 300) and
    // its bottom at 300 - 200 = 100.
    EXPECT_TRUE(IsNear(BoxOf("panel"), {-600, 100, 400, 200}));
    // Margins run left, top, right, bottom: the width is 400 - 10 - 30 and the height 200 - 20 -
    // 40.
    EXPECT_TRUE(IsNear(BoxOf("panel/inset"), {-590, 140, 360, 140}));
    EXPECT_TRUE(IsNear(BoxOf("panel/corner"), {-240, 100, 40, 40}));

    At<RectTransform>("panel").SetSizeDelta({500, 300});
    // The pivot is the upper left corner, so the panel grows to the right and downwards, and its
    // children follow.
    EXPECT_TRUE(IsNear(BoxOf("panel/inset"), {-590, 40, 460, 240}));
    EXPECT_TRUE(IsNear(BoxOf("panel/corner"), {-140, 0, 40, 40}));
}

TEST_F(CanvasLayout, AMovedTransformShowsInTheAnchoredPositionAndSurvivesCopyingAndReparenting)
{
    Add(R"({"name": "small", "RectTransform": {"size": [200, 200]}})");
    auto& item = *Add(R"({"name": "item", "RectTransform": {"anchor": [1, 0.5]}})")->GetComponent<RectTransform>();
    item.GetTransform()->SetLocalPosition({600, 30, 0});
    // The anchor is the right edge of the canvas, at 667, and 600 - 667 = -67.
    EXPECT_EQ(item.AnchoredPosition(), Vector2(-67, 30));

    const SceneObject* copy = Instantiate(*item.GetSceneObject(), &At<Transform>("small"));
    // A copy keeps its anchored position, not its local one: the new parent's right edge is at
    // 100, and 100 - 67 = 33.
    EXPECT_EQ(copy->GetTransform()->LocalPosition(), Vector3(33, 30, 0));

    item.GetTransform()->SetParent(&At<Transform>("small"), true);
    // Reparenting with the flag set keeps the place on the canvas instead, so the anchored
    // position becomes 600 - 100 = 500.
    EXPECT_TRUE(IsNear(BoxOf("small/item"), {550, -20, 100, 100}));
    EXPECT_NEAR(item.AnchoredPosition().x, 500, 0.01f);
}

TEST_F(CanvasLayout, TheCanvasKeepsItsSizeAndFitsAnyWindow)
{
    for (const RenderMode mode : {RenderMode::ScreenSpaceCamera, RenderMode::ScreenSpaceOverlay}) {
        m_Canvas->SetRenderMode(mode);
        Screen::SetSize(667, 775);
        Step();
        EXPECT_EQ(m_Canvas->GetRectTransform()->Size(), Vector2(1334, 750));
        // The width allows a scale of 0.5, which leaves 775 - 375 = 400 rows, shared evenly above
        // and below.
        EXPECT_TRUE(IsNear(m_Canvas->GetRectTransform()->ScreenRect(m_Canvas->WorldCamera()), {0, 200, 667, 375}));
    }
}

TEST_F(CanvasLayout, AColumnFitsItsWrappedTextAndClosesGaps)
{
    Add(R"({"name": "list", "RectTransform": {"pivot": [0, 1], "size": [200, 0]}, "ContentSizeFitter": {"vertical": true},
        "VerticalLayoutGroup": {"padding": [10, 5, 10, 5], "spacing": 4, "stretch": true}, "children": [
            {"name": "a", "RectTransform": {"size": [0, 30]}},
            {"name": "b", "RectTransform": {"size": [0, 50]}},
            {"name": "loose", "LayoutElement": {"ignoreLayout": true}},
            {"name": "text", "Text": {"text": "one", "fontSize": 20}, "ContentSizeFitter": {"vertical": true}}]})");
    // From the top: padding 5, row a 30, spacing 4, then b down to 89. The padding at both sides
    // leaves 180 of the width.
    EXPECT_TRUE(IsNear(BoxOf("list/b"), {10, -89, 180, 50}));
    const float oneLine = BoxOf("list/text").height;
    // 5 + 30 + 4 + 50 + 4 + text + 5; the loose child takes neither room nor spacing.
    EXPECT_NEAR(BoxOf("list").height, 98 + oneLine, 0.01f);

    At<Transform>("list/a").GetSceneObject()->SetActive(false);
    Step();
    EXPECT_TRUE(IsNear(BoxOf("list/b"), {10, -55, 180, 50}));

    At<Text>("list/text").SetText("far too many words for one line");
    Step();
    // The fitter gives the text a second line's height, so it has no need to shrink.
    EXPECT_EQ(At<Text>("list/text").FittedFontSize(), 20);
    EXPECT_NEAR(BoxOf("list").height, 64 + 2 * oneLine, 1.01f);
}

TEST_F(CanvasLayout, AGridFillsAsManyColumnsAsFitAndForgetsDestroyedCellsAtOnce)
{
    Add(R"({"name": "grid", "RectTransform": {"pivot": [0, 1], "size": [170, 0]}, "ContentSizeFitter": {"vertical": true},
        "GridLayoutGroup": {"cellSize": [50, 40], "spacing": [10, 5]}})");
    for (const char* name : {"0", "1", "2", "3"})
        Add(std::string(R"({"RectTransform": {}, "name": ")") + name + "\"}", "grid");
    // Three cells and two gaps are exactly 170 wide, so the fourth cell starts a new row.
    EXPECT_TRUE(IsNear(BoxOf("grid/2"), {120, -40, 50, 40}));
    EXPECT_TRUE(IsNear(BoxOf("grid/3"), {0, -85, 50, 40}));

    Destroy(At<Transform>("grid/0").GetSceneObject());
    Add(R"({"name": "4", "RectTransform": {}})", "grid");
    // No Step has passed since the Destroy. If cell 0 still counted, this one would be fifth and
    // stand at x = 60.
    EXPECT_TRUE(IsNear(BoxOf("grid/4"), {0, -85, 50, 40}));
}

TEST_F(CanvasLayout, NothingIsLaidOutWhileNothingChanges)
{
    SceneObject* group =
        Add(R"({"name": "group", "VerticalLayoutGroup": {}, "children": [{"name": "t", "Text": {"text": "a"}}]})");
    const auto& counter = *group->AddComponent<CountingLayout>();
    Step();
    const int runs = counter.runs;
    // Setting the same text and moving the whole group change no size, so no pass may follow.
    At<Text>("group/t").SetText("a");
    group->GetTransform()->SetLocalPosition({5, 5, 0});
    Step(5);
    EXPECT_EQ(counter.runs, runs);

    At<Text>("group/t").SetText("b");
    Step(5);
    EXPECT_EQ(counter.runs, runs + 1);
}

} // namespace
