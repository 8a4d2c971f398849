/*
 * Wraps canvas elements built from JSON in control objects and operates them with a simulated
 * pointer and simulated time. A control is kept alive by its window, so the tests hold weak
 * pointers or drop their own to see when it goes. Handlers append to a shared log, which shows
 * both whether and in what order they ran. The later tests check rotation, conversion of
 * coordinates and paging of a list against worked numbers.
 */
#include "engine/render/Camera.h"
#include "support/CanvasTest.h"
#include "ui/GuiCanvas.h"
#include "ui/controls/GuiCaptioned.h"
#include "ui/controls/GuiScrollRect.h"
#include "ui/controls/GuiTexture.h"

#include <gmock/gmock.h>

using namespace Gui;
using Engine::SceneObject;
using Engine::Transform;

namespace {

class Controls : public CanvasTest {
protected:
    // The caller gets one share of the control and may drop it, because the window keeps the
    // control alive.
    template <class T>
    std::shared_ptr<T> Wrap(std::string_view json)
    {
        return GuiControl::CreateWindow<T>(Add(json)->GetTransform());
    }

    std::string m_Log;
};

constexpr std::string_view ButtonJson = R"({"name": "button", "Image": {}, "Button": {}, "children": [
    {"name": "Text", "Text": {"text": "old"}}, {"name": "icon", "Image": {}, "RectTransform": {"size": [20, 20]}}]})";

class Panel : public GuiControl {
public:
    // The base must have its window before the button can be looked up in it, which the order of
    // construction ensures. A window without a "buy" child makes the constructor throw.
    explicit Panel(Transform* window) : GuiControl(window), button(Create<GuiButton>("buy")) {}

    std::shared_ptr<GuiButton> button;
    int frames = 0;

protected:
    void OnUpdate(ControlBehaviour*) override { ++frames; }
};

constexpr std::string_view PanelJson = R"({"name": "panel", "children": [{"name": "buy", "Image": {}, "Button": {}}]})";

TEST_F(Controls, AControlLivesExactlyAsLongAsItsWindowEvenWhenItsHandlersHoldIt)
{
    Engine::Event<> model;
    std::weak_ptr<Panel> watched;
    std::function<void()> later;
    {
        const auto panel = Wrap<Panel>(PanelJson);
        watched = panel;
        // The handler owns its own panel through the button, a circle of shared pointers that
        // would never free itself. Destroying the panel has to break it, and does so here while
        // that same handler is running.
        panel->button->FireOnClick([panel] { panel->Destroy(); });
        panel->Listen(model, [this] { m_Log += "heard;"; });
        later = panel->Guard([this] { m_Log += "later;"; });
        EXPECT_EQ(panel->button->GetParent<Panel>(), panel.get());
    }
    Step(3);
    // The test's own pointer is gone after the block, so the count also shows that the window kept
    // the panel alive and updated.
    EXPECT_EQ(watched.lock()->frames, 3);
    model();
    later();

    m_Hand.Click("buy");
    EXPECT_TRUE(watched.expired());
    // The event and the guarded function outlive the panel. Calling them now must do nothing, so
    // the log keeps one entry of each.
    model();
    later();
    EXPECT_EQ(m_Log, "heard;later;");
}

TEST_F(Controls, WrappingAnElementAgainMovesItsCallbacksAndPilesNothingUp)
{
    const auto first = Wrap<Panel>(PanelJson);
    const std::weak_ptr<Panel> second = GuiControl::CreateWindow<Panel>(first->Window());
    const auto third = GuiControl::CreateWindow<Panel>(first->Window());
    Step();
    // The first wrapper is still held here but no longer gets updates. The second was held by the
    // window alone and went when the third took over.
    EXPECT_EQ(first->frames, 0);
    EXPECT_TRUE(second.expired());
    EXPECT_EQ(third->frames, 1);
}

TEST_F(Controls, AMissingChildIsNamed)
{
    EXPECT_THAT([&] { Wrap<Panel>(R"({"name": "bare"})"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Canvas/bare has no child \"buy\"")));
}

TEST_F(Controls, ClickHandlersReplaceOrAddToOneAnother)
{
    const auto button = Wrap<GuiButton>(ButtonJson);
    const auto note = [this](std::string name) {
        return [this, name](GuiButton*, const std::any& data) { m_Log += name + std::any_cast<std::string>(data); };
    };
    button->FireOnClick(note("a"), std::string("1"));
    button->FireOnClick(note("b"), std::string("2"));
    const Engine::Connection added = button->AddOnClick(note("c"));
    m_Hand.Click("button");
    // The second FireOnClick replaced the first along with its data, and the added handler
    // received that same data, "2".
    EXPECT_EQ(m_Log, "b2c2");

    // This removes the added handler as well as the main one, but leaves the button itself
    // working.
    button->KillOnClick();
    m_Hand.Click("button");
    EXPECT_EQ(m_Log, "b2c2");
    EXPECT_LT(button->LScale().x, 1) << "the press effect still plays";
    button->SetEnable(false);
    // Disabling in the middle of the press effect must restore the scale, or the button would stay
    // shrunken.
    EXPECT_EQ(button->LScale().x, 1);
}

TEST_F(Controls, AButtonIsHeldAndClickedThroughItsWrappedIcon)
{
    const auto button = Wrap<GuiButton>(ButtonJson);
    // The icon lies on the button and takes the hit itself, so the press has to be passed up to
    // the button. The wrapper is not kept here, as the window holds it.
    button->Create<GuiImage>("icon");
    button->Listen(button->onPointerDown, [this](auto&) { m_Log += "down;"; });
    button->Listen(button->onPointerUp, [this](auto&) { m_Log += "up;"; });
    button->FireOnClick([this] { m_Log += "click;"; });
    m_Hand.Click("button/icon");
    EXPECT_EQ(m_Log, "down;up;click;");
}

TEST_F(Controls, ATextureButtonCallsOnlyItsLatestHandlerAndOnce)
{
    const auto button = Wrap<GuiTextureButton>(R"({"name": "button", "RawImage": {}, "Button": {}})");
    // The handler accepts whatever arguments the button passes, since only the number of calls
    // matters.
    for (const char* name : {"a", "b"})
        button->FireOnClick([this, name](auto&&...) { m_Log += name; });
    m_Hand.Click("button");
    EXPECT_EQ(m_Log, "b");
}

TEST_F(Controls, ACaptionsLimitCountsCharacters)
{
    const auto button = Wrap<GuiTextButton>(ButtonJson);
    button->SetLimitLength(4);
    button->SetText("机甲战士");
    button->SetText("robot");
    // The four characters take 12 bytes in UTF-8 and still fit the limit of 4. "robot" has five
    // and is refused as a whole, not cut, so the old caption stays.
    EXPECT_EQ(button->Text(), "机甲战士");
}

TEST_F(Controls, ARotationEndsExactlyAndReportsOnce)
{
    const auto control = Wrap<GuiControl>(R"({"name": "dial"})");
    control->StartRotation({}, {0, 0, 450}, 0.5f, [this](GuiControl*) { m_Log += "done;"; }, 0.5f);
    RunFor(0.8);
    // Each of the two times given is 0.5 s, yet nothing is reported after 0.8 s: they run one
    // after the other and end at 1 s.
    EXPECT_EQ(m_Log, "");
    RunFor(1);
    EXPECT_EQ(m_Log, "done;");
    // 450 degrees is one full turn and 90 more.
    EXPECT_NEAR(control->Window()->LocalEulerAngles().z, 90, 0.01f);
}

TEST_F(Controls, PositionsConvertBetweenTheBattleTheScreenAndTheCanvas)
{
    const auto marker = Wrap<GuiControl>(R"({"name": "marker", "RectTransform": {"size": [100, 50]}})");
    // The battle camera stands at x = 100 and shows 50 pixels a unit.
    marker->SetPos(GuiCanvas::WorldToScreenPoint({104, -1, -10}));
    // World x 104 is 4 units right of the camera, so 200 pixels from the centre, less half the
    // width of 100. In height, -1 unit is -50 pixels, plus half of 50 for the top edge.
    EXPECT_NEAR(marker->GetLeft(), 150, 0.01f);
    EXPECT_NEAR(marker->GetTop(), -25, 0.01f);
    EXPECT_NEAR(GuiCanvas::WindowToWorldPos(marker->Pos()).x, 104, 1e-3f);
    // The same point on the screen, whose centre is at 667, 375: 200 to the right and 50 down. The
    // next check is 10 pixels further right, which is the offset from the marker's centre.
    EXPECT_NEAR(GuiCanvas::ScreenToWorldPos({867, 325}).y, -1, 1e-3f);
    EXPECT_NEAR(GuiCanvas::ScreenToWindow(marker->MainWindow(), {877, 325}).x, 10, 0.01f);
    EXPECT_NEAR(GuiCanvas::GetWorldRight(), GuiCanvas::ConvertUIXValue(667), 1e-4f);
}

TEST_F(Controls, ArrowsPageAListAndHideAtItsEnds)
{
    const auto list = Wrap<GuiScrollRect>(R"({"name": "list", "RectTransform": {"size": [400, 100]},
        "ScrollRect": {"horizontal": true, "vertical": false, "content": "Content"}, "children": [
        {"name": "Content", "RectTransform": {"anchor": [0, 0.5], "pivot": [0, 0.5], "size": [1000, 100]}},
        {"name": "left", "position": [-300, 0], "Image": {}, "Button": {}},
        {"name": "right", "position": [300, 0], "Image": {}, "Button": {}}]})");
    list->SetLeftArrow(list->Create<GuiButton>("left"));
    list->SetRightArrow(list->Create<GuiButton>("right"));
    list->SetHoriItemCount(10);
    list->SetHoriPageSize(4);
    list->UpdateArrow();

    // The second pass relies on the first having left the list at its right end. An arrow that can
    // no longer be hit has been hidden.
    for (const auto& [arrow, other] : {std::pair("right", "left"), std::pair("left", "right")}) {
        EXPECT_FALSE(PointerDriver::CanHit(other));
        int clicks = 0;
        // The bound of 20 ends the test if an arrow never hides.
        for (; clicks < 20 && PointerDriver::CanHit(arrow); ++clicks)
            m_Hand.Click(arrow);
        // Ten items with four on a page leave 10 - 4 = 6 steps of one item each.
        EXPECT_EQ(clicks, 6);
    }

    list->SetHoriItemCount(4);
    list->SetHoriPosition(2);
    // Four items fill the page exactly, so there is no range left to scroll and position 2 has to
    // come out as 0.
    EXPECT_EQ(list->HorizontalNormalizedPosition(), 0);
}

} // namespace
