/*
 * Plays a user's hand on the widgets and checks what they report and where their parts end up.
 * Pointer drivers press, move and release at named objects or screen points, while keys, text and
 * compositions are injected directly. Clicks are gathered in one string in the order they happen,
 * so a test can check both which button reacted and when. Most of the list tests rely on simple
 * sums: rows of 50 in a view of 200.
 */
#include "engine/backend/Screen.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Dropdown.h"
#include "engine/canvas/widgets/InputField.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/canvas/widgets/Scrollbar.h"
#include "engine/canvas/widgets/Toggle.h"
#include "engine/core/text/Format.h"
#include "support/CanvasTest.h"

using namespace Engine;

namespace {

class Widgets : public CanvasTest {
protected:
    void Watch(const std::string& path)
    {
        // The connection is kept in the fixture, because a handler is cut off when its connection
        // goes out of scope.
        m_Connections += At<Button>(path).onClick.Connect([this, path] { m_Clicks += path + ";"; });
    }

    // Empties the record as it returns it, so each check sees just the clicks since the last one.
    std::string TakeClicks() { return std::exchange(m_Clicks, {}); }

    // 200 x 200, with rows 50 high.
    ScrollRect& AddList(int rows)
    {
        Add(R"({"name": "list", "RectTransform": {"size": [200, 200]}, "Image": {},
            "ScrollRect": {"verticalScrollbar": "bar"}, "children": [
            {"name": "Viewport", "RectTransform": {"margins": [0, 0, 0, 0]}, "RectMask": {}, "children": [
                {"name": "Content", "RectTransform": {"anchor": [0, 1, 1, 1], "pivot": [0.5, 1], "size": [0, 0]},
                 "VerticalLayoutGroup": {"stretch": true}, "ContentSizeFitter": {"vertical": true}, "children": [
                    {"name": "item", "active": false, "RectTransform": {"size": [0, 50]}, "Image": {}, "Button": {}}]}]},
            {"name": "bar", "RectTransform": {"position": [120, 0], "size": [20, 200]}, "Image": {}, "Scrollbar": {},
             "children": [{"name": "Handle", "Image": {}}]}]})");
        // The item is an inactive pattern that takes no room in the column. Its copies go under
        // the same parent and start inactive too, so each is switched on after it has its name.
        const Transform& item = At<Transform>("list/Viewport/Content/item");
        for (int i = 0; i < rows; ++i) {
            SceneObject* row = Instantiate(*item.GetSceneObject(), item.Parent());
            row->SetName(Format("row{0}", i));
            row->SetActive(true);
        }
        return At<ScrollRect>("list");
    }

    InputField& AddInputField()
    {
        Add(R"({"name": "field", "RectTransform": {"size": [200, 40]}, "Image": {}, "InputField": {"characterLimit": 20},
            "children": [
            {"name": "Text", "RectTransform": {"margins": [0, 0, 0, 0]}, "Text": {"fontSize": 20, "alignment": "MiddleLeft"}},
            {"name": "Placeholder", "Text": {"text": "Name"}}]})");
        return At<InputField>("field");
    }

    Connections m_Connections;
    std::string m_Clicks;
};

TEST_F(Widgets, AClickIsAPressAndAReleaseOnTheSameEnabledButton)
{
    Add(R"({"name": "b", "Image": {}, "Button": {}, "children": [{"name": "icon", "Image": {}, "RectTransform": {"size": [30, 30]}}]})");
    Watch("b");
    m_Hand.Press("b/icon");
    EXPECT_NE(At<Graphic>("b").Tint(), Color::White);
    // This leaves the icon, which ends at 15, but not the button, which ends at 50, so the release
    // still makes a click.
    m_Hand.MoveBy({40, 0});
    m_Hand.Release();
    EXPECT_EQ(TakeClicks(), "b;");
    EXPECT_EQ(At<Graphic>("b").Tint(), Color::White);

    Input::InjectClick(PointerDriver::PointOn("b"));
    Step();
    EXPECT_EQ(TakeClicks(), "b;") << "both within one frame";

    // A press that ends elsewhere, a release that began elsewhere and a disabled button all fail
    // to click; the single check below covers the three.
    m_Hand.Drag("b", Vector2(10, 10));
    m_Hand.Drag(Vector2(10, 10), "b");
    At<Button>("b").SetInteractable(false);
    m_Hand.Click("b");
    EXPECT_EQ(TakeClicks(), "");
}

TEST_F(Widgets, ABackdropDoesNotTakeClicksOnItsPanel)
{
    Add(R"({"name": "backdrop", "RectTransform": {"margins": [0, 0, 0, 0]}, "Image": {"color": "#00000000"},
        "Button": {"takesClicksOnChildren": false}, "children": [{"name": "panel", "Image": {}}]})");
    Watch("backdrop");
    // The panel has no button, so its click would pass up to the backdrop if that did not refuse
    // clicks on its children.
    m_Hand.Click("panel");
    EXPECT_EQ(TakeClicks(), "");
    // A fully transparent image still takes the pointer.
    m_Hand.Click(Vector2(10, 10));
    EXPECT_EQ(TakeClicks(), "backdrop;");
}

TEST_F(Widgets, RaysPassThroughWhatCannotBeHit)
{
    const SceneObject* floor = Add(R"({"name": "floor", "Image": {}})");
    // Each cover comes after the floor and would take the ray if it could be hit. The last one
    // reaches the centre only with a child that its own mask cuts off. Covers stay in place, so
    // later rounds pass through all the earlier ones as well.
    for (const char* cover :
         {R"("Image": {"raycastTarget": false})", R"("Text": {"text": "caption"})", R"("Image": {}, "active": false)",
          R"("Image": {}, "scale": 0)", R"("Image": {}, "CanvasGroup": {"blocksRaycasts": false})",
          R"("Image": {}, "Canvas": {"overrideSorting": true, "sortingOrder": -1})",
          R"("RectMask": {}, "position": [200, 0], "children": [{"name": "c", "Image": {}, "position": [-200, 0]}])"}) {
        Add(std::string(R"({"name": "cover", )") + cover + "}");
        EXPECT_EQ(EventSystem::Raycast(Screen::Size() / 2.f)->GetSceneObject(), floor) << cover;
    }
}

TEST_F(Widgets, TwoFingersPressTwoButtonsAndOneMayDieUnderItsFinger)
{
    Add(R"({"name": "a", "position": [-100, 0], "Image": {}, "Button": {}})");
    SceneObject* b = Add(R"({"name": "b", "position": [100, 0], "Image": {}, "Button": {}})");
    Watch("a");
    Watch("b");
    // Each driver steps the test's frames itself and has its own finger id, so the two presses
    // overlap.
    PointerDriver thumb([this] { Step(); }, 0);
    PointerDriver finger([this] { Step(); }, 1);
    thumb.Press("a");
    finger.Click("b");
    finger.Press("b");
    // The button goes while its finger is still down; that finger's release must then do nothing,
    // and the thumb's press must still end in a click.
    Destroy(b);
    thumb.Release();
    finger.Release();
    EXPECT_EQ(TakeClicks(), "b;a;");
}

TEST_F(Widgets, AScrollCancelsTheClickAndCoastsToRestInsideTheList)
{
    ScrollRect& list = AddList(10);
    Step();
    Watch("list/Viewport/Content/row2");
    m_Hand.Click("row2");
    EXPECT_NE(TakeClicks(), "");
    // Row 5 begins 250 below the top, outside the view of 200, and what the mask hides cannot be
    // hit.
    EXPECT_FALSE(PointerDriver::CanHit("row5"));

    m_Hand.Press("row2");
    m_Hand.MoveBy({0, 120});
    // The hand moves 120 but the content 100, since the movement that turned the press into a drag
    // is not applied.
    EXPECT_NEAR(list.Content()->AnchoredPosition().y, 100, 0.01f) << "it follows from where the drag began";
    EXPECT_FALSE(At<Button>("list/Viewport/Content/row2").IsPressed());
    m_Hand.Release();
    EXPECT_EQ(TakeClicks(), "");
    RunFor(4);
    EXPECT_EQ(list.Velocity(), Vector2(0));
    // Ten rows are 500 high, so the list can move by 300. The release leaves it enough speed to
    // reach the end, and 0 stands for the bottom.
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 0, 1e-5f);
    EXPECT_TRUE(PointerDriver::CanHit("row9"));
}

TEST_F(Widgets, AListIsPositionedInTheFrameOfItsRowsAndByWheelAndScrollbar)
{
    ScrollRect& list = AddList(10);
    // No Step has run since the rows were added, so the content's height must be brought up to
    // date before half of the range means anything.
    list.SetVerticalNormalizedPosition(0.5f);
    // Half of 300 lifts the content's top from 100 to 250, and row 3 begins 150 below that.
    EXPECT_TRUE(IsNear(BoxOf("list/Viewport/Content/row3"), {-100, 50, 200, 50}));
    Step();
    // The handle is 200 / 500 of the bar, 80 high, and at the middle it has 60 of its 120 of
    // travel beneath it.
    EXPECT_TRUE(IsNear(BoxOf("list/bar/Handle"), {110, -40, 20, 80}));

    m_Hand.Press("Handle");
    m_Hand.MoveBy({0, -30});
    m_Hand.Release();
    // Moving down by 30 of the 120 takes a quarter off 0.5.
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 0.25f, 1e-3f);
    // More wheel than there is room for stops at the top.
    m_Hand.Wheel("list", 20);
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 1, 1e-5f);
}

TEST_F(Widgets, AListThatFitsSpringsBackAndHidesItsScrollbar)
{
    AddList(2);
    Step();
    m_Hand.Press("row1");
    m_Hand.MoveBy({0, -90});
    m_Hand.Release();
    RunFor(2);
    // Two rows fill half of the view, so there is nowhere to scroll and the first row returns to
    // the top edge.
    EXPECT_TRUE(IsNear(BoxOf("list/Viewport/Content/row0"), {-100, 50, 200, 50}));
    EXPECT_FALSE(PointerDriver::CanHit("bar"));
}

TEST_F(Widgets, AGroupKeepsExactlyOneToggleOn)
{
    Add(R"({"name": "tabs", "ToggleGroup": {}, "children": [
        {"name": "a", "position": [-100, 0], "Image": {}, "Toggle": {"isOn": true, "group": "..", "mark": "on"}, "children": [{"name": "on"}]},
        {"name": "b", "position": [100, 0], "Image": {}, "Toggle": {"group": "..", "mark": "on"}, "children": [{"name": "on"}]}]})");
    std::string changes;
    // The name is captured by value, because the handlers outlive the loop's variable.
    for (const std::string name : {"a", "b"})
        m_Connections += At<Toggle>("tabs/" + name).onValueChanged.Connect([&changes, name](bool isOn) {
            changes += (isOn ? "+" : "-") + name;
        });
    m_Hand.Click("tabs/b");
    // The second click falls on the toggle that is already on; it stays on and reports no change.
    m_Hand.Click("tabs/b");
    EXPECT_EQ(changes, "-a+b");
    // Find passes over inactive objects, so this tells whether the mark is shown.
    EXPECT_FALSE(SceneObject::Find("tabs/a/on"));
    EXPECT_TRUE(SceneObject::Find("tabs/b/on"));
}

TEST_F(Widgets, ChineseIsComposedTypedAndEditedByCharacter)
{
    InputField& field = AddInputField();
    std::string ended;
    m_Connections += field.onEndEdit.Connect([&](const std::string& text) { ended = text; });
    // Text that arrives before the field has the focus is dropped.
    Input::InjectText("unheard");
    Step();
    m_Hand.Click("field");

    Input::InjectComposition("ji jia");
    Step();
    // An unfinished composition is shown in place but is not yet part of the field's value.
    EXPECT_EQ(At<Text>("field/Text").GetText(), "ji jia");
    EXPECT_EQ(field.GetText(), "");
    EXPECT_FALSE(SceneObject::Find("Placeholder"));

    // All of these are handled in one frame, in the order given. The caret steps back over the
    // last character, Backspace removes the third and the new one takes its place, each as a whole
    // character and not as bytes.
    Input::InjectComposition("");
    Input::InjectText("机甲战士");
    Input::InjectKey(Key::Left);
    Input::InjectKey(Key::Backspace);
    Input::InjectText("勇");
    Step();
    EXPECT_EQ(field.GetText(), "机甲勇士");

    // The text starts at the field's left edge, 100 left of the centre, so this is 22 into it,
    // nearest to the end of the first character. Delete then removes the second.
    m_Hand.Click(Screen::Size() / 2.f + Vector2(-78, 0));
    Input::InjectKey(Key::Delete);
    Step();
    m_Hand.Click(Vector2(10, 10));
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended, "机勇士");
}

TEST_F(Widgets, PastedTextIsLimitedShownLiterallyAndKeptInsideTheField)
{
    InputField& field = AddInputField();
    field.SetText("old");
    m_Hand.Click("field");
    Clipboard::SetText("<color=red>\nWWWWWWWWWWWWWWWW");
    // Selecting everything first makes the paste replace "old" instead of adding to it.
    Input::InjectKey(Key::A, true);
    Input::InjectKey(Key::V, true);
    Step();
    // The line break is dropped, and the tag's 11 characters leave room for 9 of the 16 letters
    // under the limit of 20.
    EXPECT_EQ(field.GetText(), "<color=red>WWWWWWWWW");
    Text& shown = At<Text>("field/Text");
    // The letters are wider than the field, so the part around the caret at the end is what it
    // shows.
    EXPECT_TRUE(shown.GetText().ends_with("WWWWWWWWW"));
    EXPECT_FALSE(shown.Overflows());
    EXPECT_FALSE(shown.SupportRichText());

    field.SetContentType(InputContentType::DecimalNumber);
    field.SetText("-1a.5.-0");
    // The letter, the second point and the minus that is not in front are left out, and the other
    // characters stay.
    EXPECT_EQ(field.GetText(), "-1.50");
}

TEST_F(Widgets, ADropdownOpensAboveEverythingAndClosesOnAChoiceOrAClickElsewhere)
{
    Add(R"({"name": "drop", "RectTransform": {"position": [0, -330], "size": [200, 40]}, "Image": {},
        "Dropdown": {"options": ["one", "two", "three"]}, "children": [
        {"name": "Label", "Text": {}},
        {"name": "Template", "active": false, "RectTransform": {"anchor": [0.5, 0], "pivot": [0.5, 1]},
         "VerticalLayoutGroup": {}, "ContentSizeFitter": {"vertical": true}, "children": [
            {"name": "Item", "RectTransform": {"size": [100, 40]}, "Image": {}, "Toggle": {}, "children": [{"name": "Text", "Text": {}}]}]}]})");
    Add(R"({"name": "other", "RectTransform": {"position": [0, -365], "size": [900, 20]}, "Image": {}, "Button": {}})");
    Watch("other");
    Dropdown& dropdown = At<Dropdown>("drop");
    std::vector<int> chosen;
    m_Connections += dropdown.onValueChanged.Connect([&](int index) { chosen.push_back(index); });

    m_Hand.Click("drop");
    // The list's rows are numbered from 0, so this is the third option.
    m_Hand.Click("Item 2");
    EXPECT_EQ(At<Text>("drop/Label").GetText(), "three");
    m_Hand.Click("drop");
    // This point lies on the other button, at (-367, -365) on the canvas. With the list open, the
    // click just closes it, so it yields neither a choice nor a click on the button.
    m_Hand.Click(Vector2(300, 10));
    EXPECT_EQ(dropdown.List(), nullptr);
    EXPECT_EQ(chosen, std::vector{2});
    EXPECT_EQ(TakeClicks(), "");
    EXPECT_TRUE(PointerDriver::CanHit("other"));
}

} // namespace
