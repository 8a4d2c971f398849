/*
 * Plays drags, swipes and long presses with a simulated pointer on a small canvas, and checks what
 * is lifted, scrolled, dropped or turned. Each test starts from the same screen, a scrolling list
 * beside two empty boxes. Drops are recorded only for a box that the test subscribes to, because a
 * box without subscribers behaves differently and copies the sprite itself.
 */
#include "app/ComponentTypes.h"
#include "support/CanvasTest.h"
#include "ui/controls/GuiItemBox.h"
#include "ui/drag/DropIcon.h"
#include "ui/drag/MyDragItem.h"
#include "ui/scrolling/SliderControl.h"

using namespace Engine;

namespace {

// A list with one item that carries 7, and two boxes that can be dragged from and dropped on.
class DragAndDrop : public CanvasTest {
protected:
    void SetUp() override
    {
        RegisterGameComponents();
        CanvasTest::SetUp();
        Add(R"({"name": "screen", "children": [
            {"name": "list", "RectTransform": {"size": [200, 200]}, "Image": {}, "MyScrollRect": {"content": "Content"},
             "children": [{"name": "Content", "RectTransform": {"size": [200, 900]}, "children": [
                {"name": "item", "Image": {}, "MyDragItem": {}}]}]},
            {"name": "a", "position": [300, 0], "Image": {"color": "#336699"}, "children": [{"name": "Icon", "Image": {}}]},
            {"name": "b", "position": [500, 0], "Image": {}, "children": [{"name": "Icon", "Image": {}}]}]})");
        auto& item = At<MyDragItem>("screen/list/Content/item");
        item.SetSprite(m_Sprite);
        item.SetUserData(7);
        for (const char* path : {"screen/a", "screen/b"}) {
            // Making the control also gives the element its DropIcon, so this has to come before
            // the lookup below.
            const auto box = Gui::GuiControl::CreateWindow<Gui::GuiItemBox>(&At<Transform>(path));
            box->EnableDrag(true);
            box->EnableDrop(true);
            At<DropIcon>(path).ClearIcon();
        }
    }

    void RecordDropsOn(const char* path)
    {
        // The cast throws for anything but an int, so whatever is dropped on a recorded box must
        // carry one.
        m_Connections += At<DropIcon>(path).onItemDrop.Connect(
            [this](DropIcon*, DragIcon*, const std::any& data) { m_Drops.push_back(std::any_cast<int>(data)); });
    }

    float ListPosition() const { return At<ScrollRect>("screen/list").VerticalNormalizedPosition(); }
    static bool IconFloats() { return SceneObject::Find("dragIcon") != nullptr; }

    const std::shared_ptr<Sprite> m_Sprite = Sprite::FromTexture(std::make_shared<Texture>(40, 40));
    Connections m_Connections;
    std::vector<int> m_Drops;
};

TEST_F(DragAndDrop, ALongPressLiftsAnItemOutOfItsListAndDropsItOnALitTarget)
{
    RecordDropsOn("screen/a");
    const Color normal = At<Image>("screen/a").GetColor();
    m_Hand.Press("item");
    // Long enough to lift the item; the upward move that follows would otherwise scroll the list.
    m_Hand.Wait(0.4);
    m_Hand.MoveBy({0, 60});
    m_Hand.MoveTo("screen/a");
    // The icon is 48 wide and centred on the box at 300, so its left edge is at 300 - 24 = 276.
    EXPECT_TRUE(IsNear(BoxOf("dragIcon"), {276, -24, 48, 48}));
    EXPECT_EQ(At<Image>("screen/a").GetColor(), Color::Yellow);
    // The list begins in the middle and has to stay there, since the lifted item has taken over
    // the pointer.
    EXPECT_EQ(ListPosition(), 0.5f);

    m_Hand.Release();
    EXPECT_EQ(m_Drops, std::vector{7});
    EXPECT_EQ(At<Image>("screen/a").GetColor(), normal);
    EXPECT_FALSE(IconFloats());
}

TEST_F(DragAndDrop, ASwipeScrollsTheListAlsoAfterALongPressThatWentNowhere)
{
    m_Hand.Press("item");
    m_Hand.Wait(0.4);
    EXPECT_TRUE(IconFloats());
    m_Hand.Release();
    EXPECT_FALSE(IconFloats());

    m_Hand.Press("item");
    // Moving at once, within three frames, makes this a swipe; the long wait afterwards must no
    // longer lift the item.
    m_Hand.MoveBy({0, 40}, 3);
    m_Hand.Wait(0.5);
    EXPECT_FALSE(IconFloats());
    // The position runs from 1 at the top to 0 at the bottom, so pulling the content up lowers it.
    EXPECT_LT(ListPosition(), 0.5f);
}

TEST_F(DragAndDrop, ATargetWithoutSubscribersCopiesTheSpriteUnlessItIsLocked)
{
    At<DropIcon>("screen/a").SetSprite(m_Sprite);
    DropIcon& target = At<DropIcon>("screen/b");
    // The locked try comes first, while the target is still empty, so a wrongly copied sprite
    // would show.
    target.SetLock(true);
    m_Hand.Drag("screen/a", "screen/b");
    EXPECT_EQ(target.GetSprite(), nullptr);
    EXPECT_FALSE(IconFloats());

    target.SetLock(false);
    m_Hand.Drag("screen/a", "screen/b");
    EXPECT_EQ(target.GetSprite(), m_Sprite);
    EXPECT_EQ(At<Image>("screen/b/Icon").GetColor().a, 1);
}

TEST_F(DragAndDrop, NothingIsDroppedFromAnEmptySlotOrOnItsOwn)
{
    RecordDropsOn("screen/a");
    At<DropIcon>("screen/a").SetSprite(m_Sprite);
    At<DropIcon>("screen/a").SetUserData(1);
    At<DropIcon>("screen/b").SetUserData(2);
    // The box has data but no sprite, and it is the missing sprite that makes it empty.
    m_Hand.Drag("screen/b", "screen/a");
    m_Hand.Press("screen/a");
    // Leaves the box and comes back, so that it is a real drag that ends on its own source.
    m_Hand.MoveBy({0, 200});
    m_Hand.MoveTo("screen/a");
    m_Hand.Release();
    EXPECT_TRUE(m_Drops.empty());

    // With a sprite the same drag does deliver, which shows that the silence above was not a fault
    // of the recording.
    At<DropIcon>("screen/b").SetSprite(m_Sprite);
    m_Hand.Drag("screen/b", "screen/a");
    EXPECT_EQ(m_Drops, std::vector{2});
}

TEST_F(DragAndDrop, TheFloatingIconGoesWithAScreenThatClosesInMidDrag)
{
    m_Hand.Press("item");
    m_Hand.Wait(0.4);
    m_Hand.MoveBy({300, 0});
    Destroy(SceneObject::Find("screen"));
    // The icon has to vanish within a frame of the screen's end, without waiting for the release.
    Step();
    EXPECT_FALSE(IconFloats());
    // The dragged item no longer exists at this point, and letting go must still work.
    m_Hand.Release();
}

TEST_F(DragAndDrop, ASliderTurnsAPageForAFlickAndSnapsAfterASlowDrag)
{
    Add(R"({"name": "slider", "RectTransform": {"size": [300, 100], "position": [0, 250]}, "Image": {},
        "ScrollRect": {"content": "pages", "horizontal": true, "vertical": false, "inertia": false, "horizontalScrollbar": "bar"},
        "SliderControl": {"m_Scrollbar": "bar", "group": "dots"}, "children": [
        {"name": "pages", "RectTransform": {"anchor": [0, 0.5], "pivot": [0, 0.5], "size": [900, 100]}},
        {"name": "bar", "Scrollbar": {"vertical": false}},
        {"name": "dots", "ToggleGroup": {}, "children": [{"name": "1", "Toggle": {"group": ".."}},
            {"name": "2", "Toggle": {"group": ".."}}, {"name": "3", "Toggle": {"group": ".."}}]}]})");
    struct Swipe {
        float pixels;
        int frames;
        int page;
    };
    // Each swipe starts from the page where the last one ended, first from page 1. A flick of 45
    // in three frames turns a page, except before the first; the same way in nine frames falls
    // back, and 200 in forty passes half of a page's 300 and goes on to the next.
    for (const auto [pixels, frames, page] : {Swipe{45, 3, 1}, {-45, 3, 2}, {-45, 9, 2}, {-200, 40, 3}, {45, 3, 2}}) {
        m_Hand.Press("slider");
        m_Hand.MoveBy({pixels, 0}, frames);
        m_Hand.Release();
        RunFor(1);
        // The view's left edge is at -150 and a page is 300 wide, so the strip begins at -150 for
        // page 1 and at -450 for page 2.
        EXPECT_NEAR(BoxOf("slider/pages").x, 150 - 300 * page, 0.01f) << pixels << " in " << frames;
        EXPECT_TRUE(At<Toggle>("slider/dots/" + std::to_string(page)).IsOn());
    }
}

} // namespace
