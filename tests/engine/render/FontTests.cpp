/*
 * Checks glyph measurements without drawing, then rendered text by its pixels. The metrics fixture
 * stands on EngineTest alone, while the drawing fixture brings the 100 x 100 screen and a TextMesh
 * whose font comes from JSON. Glyphs share a cache with a version number, and the last test forces
 * that number to change while a frame is being drawn.
 */
#include "DrawingTest.h"

#include "engine/render/renderers/TextMesh.h"

using namespace Engine;

namespace {

class FontMetrics : public EngineTest {};

class TextDrawing : public DrawingTest {
protected:
    static TextMesh* AddText(const std::string& text, std::string_view font)
    {
        auto* mesh = Add<TextMesh>();
        mesh->SetText(text);
        mesh->SetFont(Font::FromJson(Json::Parse(font)));
        return mesh;
    }
};

// Fills the glyph cache while the frame is being drawn.
class GlyphHog : public Drawable {
public:
    void Draw(DrawList&) override
    {
        std::vector<Vertex> quads;
        // Each round asks for one more large ideograph until the version moves, which ends the
        // loop for this frame and for later ones. The quads are thrown away.
        for (const int version = Font::GlyphTextureVersion(); isHungry; ++m_Character) {
            const PlacedGlyph glyph{m_Character};
            Font::Default()->BuildQuads({&glyph, 1}, {.size = 190}, quads, quads);
            isHungry = version == Font::GlyphTextureVersion();
        }
    }

    bool isHungry = true;

private:
    char32_t m_Character = U'一';
};

TEST_F(FontMetrics, WorkWithoutADisplayAndFallBackForChinese)
{
    const auto font = ResolveAsset<Font>("builtin/Font1");
    EXPECT_LT(font->Advance(U'i', 20), font->Advance(U'W', 20));
    EXPECT_FLOAT_EQ(font->Advance(U'W', 40), 2 * font->Advance(U'W', 20));
    EXPECT_FLOAT_EQ(font->Advance(U'关', 20), 20);
    EXPECT_TRUE(font->HasCharacter(U'关'));
    EXPECT_FALSE(font->HasCharacter(U'\U0001F600'));

    std::vector<Vertex> outlines, fills;
    font->BuildQuads(std::array{PlacedGlyph{U'A'}, PlacedGlyph{U' '}}, font->Look(20, 1), outlines, fills);
    // Two glyphs of four vertices make 8, so the space gets a quad too. Without an outline the
    // other list stays empty.
    EXPECT_EQ(fills.size(), 8u);
    EXPECT_TRUE(outlines.empty());

    for (const char* damaged : {R"({"face": "missing.ttf"})", R"({"face": "Font1.font"})", R"({"size": 0})"})
        EXPECT_THROW(Font::FromJson(Json::Parse(damaged)), DataError) << damaged;
}

TEST_F(TextDrawing, HasAnOutlineAndShadesFromTopToBottom)
{
    AddText("I", R"({"face": "Play-Bold.ttf", "size": 80, "outline": 6, "outlineColor": "#00ff00",
                     "color": "#ff0000", "bottomColor": "#0000ff"})");
    const Picture picture = Graphics::Capture();
    EXPECT_GT(picture.At(50, 28).r, 200);
    EXPECT_GT(picture.At(50, 73).b, 200);
    EXPECT_TRUE(Shows(picture, 41, 50, Green));
    EXPECT_TRUE(Shows(picture, 58, 50, Green));
    EXPECT_TRUE(Shows(picture, 30, 50, Black));
}

TEST_F(TextDrawing, StaysSharpWhenItIsMagnifiedOrBetweenPixels)
{
    TextMesh* text = AddText("H", R"({"size": 10})");
    // With the zoom set below, a pixel is 0.0025 world units wide, so this shifts the text by
    // about half a pixel. The zoom itself shows size 10 eight times as large.
    text->GetTransform()->SetPosition({0.0013f, 0.0011f, 0});
    m_Camera->SetOrthographicSize(0.125f);

    // A row through both stems crosses four edges, each no more than a pixel wide.
    const Picture picture = Graphics::Capture();
    const auto row = std::span(picture.pixels).subspan(35 * 100, 100);
    EXPECT_GT(std::ranges::count(row, White), 8);
    // Values from 5 to 250 are partly covered pixels, at most one for each edge. A small glyph
    // that was merely stretched would leave more of them.
    EXPECT_LE(std::ranges::count_if(row, [](Color32 pixel) { return pixel.r > 4 && pixel.r < 251; }), 4);
}

TEST_F(TextDrawing, SurvivesTheGlyphCacheFillingUpInMidFrame)
{
    AddText("关卡 27", R"({"size": 20, "outline": 2})");
    const Picture before = Graphics::Capture();
    const int version = Font::GlyphTextureVersion();
    Add<GlyphHog>();
    // Quads that still pointed at the old places in the cache would show wrong glyphs, so the
    // picture has to match exactly.
    EXPECT_EQ(Graphics::Capture().pixels, before.pixels);
    EXPECT_NE(Font::GlyphTextureVersion(), version);
}

} // namespace
