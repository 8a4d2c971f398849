/*
 * Tests text layout and the drawing of canvas graphics. The text tests look at line breaks and
 * fitted font sizes without drawing. The picture tests render off screen, and read single pixels
 * back as colour letters, so a check sees the picture of the latest Capture and not later changes.
 */
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/core/text/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "support/CanvasTest.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

using CanvasText = CanvasTest;

// Wraps the text as rich text and returns each line as UTF-8. A line is a half-open range of
// character indices, and the spaces at a break belong to no line, as "big metal  robot" shows.
std::vector<std::string> LinesOf(std::string_view text, float widthInEms)
{
    TextLayout layout;
    layout.Measure(text, true, *Font::Default(), FontStyle::Normal);
    layout.Wrap(widthInEms);
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.Lines()) {
        std::u32string characters;
        for (std::size_t i = line.begin; i < line.end; ++i)
            characters += layout.Characters()[i].code;
        lines.push_back(Utf8::Encode(characters));
    }
    return lines;
}

TEST_F(CanvasText, BreaksLinesAsEachLanguageDoes)
{
    // At 3.2 ems three Chinese characters fit a line. A comma may not begin a line, so it pulls
    // the character before it down; an opening bracket may not end one, and a number stays whole.
    // Known tags vanish, while unknown ones stay as text.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"big metal  robot", {"big", "metal", "robot"}},
        {"a\n\nb", {"a", "", "b"}},
        {"Semi-auto", {"Semi-", "auto"}},
        {"机甲正在升级", {"机甲正", "在升级"}},
        {"升级了，再来", {"升级", "了，再", "来"}},
        {"获得【机甲】", {"获得", "【机", "甲】"}},
        {"获得1500金币", {"获得", "1500", "金币"}},
        {"<color=#ff0000>a</color> <color=red>b", {"a b"}},
        {"a<b>c", {"a<b>c"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(LinesOf(text, 3.2f), lines) << text;
    // A closing tag with nothing to close and a colour that cannot be read are both left as text.
    EXPECT_THAT(LinesOf("a</color><color=nonsense>b", 100), testing::ElementsAre("a</color><color=nonsense>b"));
}

TEST_F(CanvasText, ShrinksBeforeItSplitsAWordAndReportsWhatStillDoesNotFit)
{
    Add(R"({"name": "t", "RectTransform": {"size": [100, 80]}, "Text": {"text": "Go", "fontSize": 30, "minFontSize": 12}})");
    Text& text = At<Text>("t");
    EXPECT_EQ(text.FittedFontSize(), 30);

    text.SetText("Challenge");
    EXPECT_EQ(text.LineCount(), 1);
    // The word is too wide at 30, and a smaller size is preferred to a break inside it.
    EXPECT_LT(text.FittedFontSize(), 30);
    EXPECT_FALSE(text.Overflows());

    // Sixty copies of "word " are too many for the box even at the minimum size, where the
    // shrinking stops.
    text.SetText(ReplaceAll(std::string(60, 'x'), "x", "word "));
    EXPECT_EQ(text.FittedFontSize(), 12);
    EXPECT_TRUE(text.Overflows());

    text.GetRectTransform()->SetSizeDelta({1300, 300});
    // The fit is worked out anew for the larger box, so the size grows back to the one asked for.
    EXPECT_EQ(text.FittedFontSize(), 30);
    EXPECT_FALSE(text.Overflows());

    Add(R"({"name": "huge", "Text": {"text": "Go", "fontSize": 2147483647}})");
    EXPECT_LE(At<Text>("huge").FittedFontSize(), 100);
}

class CountingGraphic : public Graphic {
public:
    int builds = 0;

protected:
    // Calls the base method too, so the counted graphic still draws its rectangle.
    void OnPopulateMesh(CanvasMesh& mesh) override
    {
        ++builds;
        Graphic::OnPopulateMesh(mesh);
    }
};

class CanvasPicture : public CanvasTest {
protected:
    // The constructor runs before SetUp, so the display is chosen before any set-up code.
    CanvasPicture() { m_Settings.display = Display::Offscreen; }

    void Capture() { m_Picture = Graphics::Capture(); }

    // 'r', 'g', 'b' or 'w' for a pure colour at a point of the canvas, and '.' for any other.
    char ColorAt(int x, int y) const
    {
        // Canvas points count from the centre with y up, picture rows from the top with y down. On
        // a canvas of 1334 x 750 the point (70, 0) is pixel (737, 375).
        const Color32 pixel = m_Picture.At(667 + x, 375 - y);
        const std::pair<Color, char> known[] = {
            {Color::Red, 'r'}, {Color::Green, 'g'}, {Color::Blue, 'b'}, {Color::White, 'w'}};
        // The match is exact, so a blended edge pixel gives '.'.
        for (const auto& [color, letter] : known)
            if (pixel == Color32::From(color))
                return letter;
        return '.';
    }

    Picture m_Picture;
};

TEST_F(CanvasPicture, DrawsInHierarchyOrderThroughMasksGroupsAndNestedCanvases)
{
    // Added first, this would be hidden by the wide red bar if its own canvas did not sort it
    // above.
    Add(R"({"name": "raised", "RectTransform": {"position": [300, 0]}, "Image": {"color": "#00ff00"},
        "Canvas": {"overrideSorting": true, "sortingOrder": 1}})");
    Add(R"({"name": "back", "RectTransform": {"size": [1000, 100]}, "Image": {"color": "#ff0000"}})");
    // The mask has the default size of 100, so the blue bar ends at 50 and red shows at 70.
    Add(R"({"name": "mask", "RectMask": {}, "children": [
        {"name": "wide", "RectTransform": {"size": [400, 50]}, "Image": {"color": "#0000ff"}}]})");
    // The white cover lies last in the hierarchy over the centre, but its group's alpha of 0
    // leaves the blue visible.
    Add(R"({"name": "faded", "CanvasGroup": {"alpha": 0}, "children": [{"name": "cover", "Image": {}}]})");
    Capture();
    EXPECT_EQ(ColorAt(0, 0), 'b');
    EXPECT_EQ(ColorAt(70, 0), 'r');
    EXPECT_EQ(ColorAt(300, 0), 'g');
}

TEST_F(CanvasPicture, AWorldRendererBelowAnElementIsDrawnInItsPlace)
{
    Add(R"({"name": "back", "RectTransform": {"size": [400, 100]}, "Image": {"color": "#ff0000"}, "children": [
        {"name": "beam", "layer": "UI", "LineRenderer": {"positions": [[-200, 0], [200, 0]], "worldSpace": false, "width": 20}}]})");
    Add(R"({"name": "front", "Image": {"color": "#0000ff"}})");
    Capture();
    // The beam covers its parent, added before it, and is itself covered by the blue square that
    // comes after.
    EXPECT_EQ(ColorAt(-150, 0), 'w');
    EXPECT_EQ(ColorAt(0, 0), 'b');
}

TEST_F(CanvasPicture, FillsBarsAndSweeps)
{
    Add(R"({"name": "image", "Image": {}})");
    Image& image = At<Image>("image");
    // The quadrants clockwise from the upper right.
    const std::tuple<ImageFill, float, std::string> cases[] = {
        {ImageFill::Left, 0.5f, "..ww"},       {ImageFill::Right, 0.5f, "ww.."},
        {ImageFill::Bottom, 0.5f, ".ww."},     {ImageFill::Top, 0.5f, "w..w"},
        {ImageFill::Clockwise, 0.25f, "w..."}, {ImageFill::Clockwise, 0.75f, "www."},
        {ImageFill::Clockwise, 0, "...."},     {ImageFill::CounterClockwise, 0.75f, ".www"}};
    for (const auto& [fill, amount, expected] : cases) {
        image.SetFill(fill);
        image.SetFillAmount(amount);
        Capture();
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((std::string{ColorAt(25, 25), ColorAt(25, -25), ColorAt(-25, -25), ColorAt(-25, 25)}), expected);
    }
}

TEST_F(CanvasPicture, AMeshIsBuiltOnlyWhenDrawnAfterAChange)
{
    auto& graphic = *Add(R"({"name": "g"})")->AddComponent<CountingGraphic>();
    Step(3);
    EXPECT_EQ(graphic.builds, 0);

    Capture();
    graphic.GetTransform()->SetLocalPosition({10, 0, 0});
    graphic.SetColor(graphic.GetColor());
    Step();
    Capture();
    // Neither a move nor setting the colour it already has calls for a new mesh.
    EXPECT_EQ(graphic.builds, 1);

    graphic.GetRectTransform()->SetSizeDelta({300, 100});
    Capture();
    EXPECT_EQ(graphic.builds, 2);
    // Centred at 10 and 300 wide, the graphic now reaches 160; at its old width it ended at 60.
    EXPECT_EQ(ColorAt(140, 0), 'w');
}

} // namespace
