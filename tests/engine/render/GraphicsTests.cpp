/*
 * Renders small scenes and compares chosen pixels with colours that can be worked out by hand.
 * Most tests go through the camera and Graphics::Capture; two fill a DrawList themselves, paint it
 * into a texture of 8 x 1 pixels and read that back, which lets them count batches. Pixel rows run
 * down from the top while world, screen and overlay coordinates run upwards, so several checks
 * convert between the two. TakeErrors shows that a damaged asset is reported once and not in each
 * frame.
 */
#include "DrawingTest.h"

#include "engine/backend/Input.h"
#include "engine/backend/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/ImmediateGui.h"
#include "engine/render/pipeline/Painter.h"
#include "engine/render/post/ColorGrading.h"
#include "engine/render/renderers/LineRenderer.h"

using namespace Engine;

namespace {

class Drawing : public DrawingTest {};

class Overlay : public Drawable {
public:
    // A null camera stands for the overlay pass, so the cameras' own passes skip this object.
    bool IsSeenBy(const Camera* camera) const override { return !camera; }
    void Draw(DrawList& list) override { draw(list); }

    std::function<void(DrawList&)> draw;
};

class ClickCounter : public Behaviour {
public:
    // The result is added as 0 or 1, so a click that was taken twice would show in the count.
    void OnGui() override { clicks += ImmediateGui::Button({0, 0, 60, 40}, "播放"); }

    int clicks = 0;
};

TEST_F(Drawing, ShowsATrimmedSpriteOfAPageUprightAtItsPivot)
{
    // The right half of the page, red above green, is all that is left of a frame of 40 x 40.
    Picture page = Picture::Filled(80, 40, Blue);
    for (int y = 0; y < 40; ++y)
        std::fill_n(&page.At(40, y), 40, y < 20 ? Red : Green);
    auto* renderer = Add<SpriteRenderer>();
    // Scale 2 turns the 40 page pixels into 20 units, and the trim sets them 20 units into the
    // frame. With the frame's lower left corner pinned to pixel (50, 50), the piece covers columns
    // 70 to 90 and rows 10 to 30, red down to row 20.
    renderer->SetSprite(Sprite::FromJson(
        Json::Parse(R"({"rect": [40, 0, 40, 40], "scale": 2, "size": [40, 40], "trim": [20, 0], "pivot": [0, 40]})"),
        Texture::FromBytes(page.EncodePng())));

    Picture picture = Graphics::Capture();
    EXPECT_TRUE(Shows(picture, 80, 15, Red));
    EXPECT_TRUE(Shows(picture, 80, 25, Green));
    EXPECT_TRUE(Shows(picture, 68, 15, Black));
    EXPECT_TRUE(Shows(picture, 80, 31, Black));

    // Flipping mirrors about the pivot, which moves the piece to columns 10 to 30. The frame's 40
    // units are 0.8 in the world.
    renderer->SetFlipX(true);
    EXPECT_TRUE(Shows(Graphics::Capture(), 20, 15, Red));
    EXPECT_FLOAT_EQ(renderer->GetBounds().Min().x, -0.8f);
    EXPECT_FLOAT_EQ(renderer->GetBounds().Max().y, 0.8f);
}

TEST_F(Drawing, FineStripesAverageOutWhenDrawnSmall)
{
    Picture stripes = Picture::Filled(64, 64, Black);
    // The width is a multiple of 4, so the white pixels line up as columns, one in four. Drawn 16
    // pixels wide, each screen pixel covers four columns and must show 255 / 4, about 64, where
    // picking a single texel would give black or white.
    for (std::size_t i = 0; i < stripes.pixels.size(); i += 4)
        stripes.pixels[i] = White;
    auto* renderer = Add<SpriteRenderer>();
    renderer->SetSprite(Sprite::FromTexture(Texture::FromBytes(stripes.EncodePng())));
    renderer->SetSize(Vector2(16 / Sprite::UnitsPerWorldUnit));
    EXPECT_TRUE(Shows(Graphics::Capture(), 50, 50, {64, 64, 64}));
}

TEST_F(Drawing, SortsByOrderThenFromFarToNearThenByAge)
{
    // The smaller z is nearer to the camera. At equal order and depth green wins because it was
    // created later, and -0.0f has to count as equal to 0. A higher order beats depth, as with red
    // at 50 against green at -50.
    const struct {
        int redOrder;
        float redZ;
        float greenZ;
        Color32 top;
    } cases[] = {{0, 0, 0, Green},   {0, -0.0f, 0, Green}, {0, -0.1f, 0.1f, Red}, {0, 2, 3, Red},
                 {0, -2, -3, Green}, {1, 50, -50, Red},    {-1, -50, 50, Green}};
    auto* red = AddSquare(Red);
    auto* green = AddSquare(Green);
    for (const auto& [redOrder, redZ, greenZ, top] : cases) {
        // Coming back from a pool does not make it younger.
        red->GetSceneObject()->SetActive(false);
        red->GetSceneObject()->SetActive(true);
        red->SetSortingOrder(redOrder);
        red->GetTransform()->SetPosition({0, 0, redZ});
        green->GetTransform()->SetPosition({0, 0, greenZ});
        EXPECT_TRUE(Shows(Graphics::Capture(), 50, 50, top)) << redOrder << " " << redZ << " " << greenZ;
    }
}

TEST_F(Drawing, BlendsAndAddsInOneDrawCall)
{
    m_Camera->SetClearColor(Color::Blue);
    // The tint multiplies the texture and leaves pure red with an alpha of 128 / 255. Over blue
    // that gives 128 red and 127 blue.
    auto* veil = AddSquare({255, 255, 0, 128}, {-0.5f, 0, 0});
    veil->SetColor(Color::Red);
    auto* light = Add<SpriteRenderer>({0.5f, 0, 0});
    light->SetSprite(veil->GetSprite());
    // Half of the texture's alpha is about a quarter, so 64 is added to red and green while the
    // blue behind stays at 255.
    light->SetBlend(Blend::Additive);
    light->SetColor(Color::White.WithAlpha(0.5f));

    const Picture picture = Graphics::Capture();
    EXPECT_TRUE(Shows(picture, 25, 50, {128, 0, 127}));
    EXPECT_TRUE(Shows(picture, 75, 50, {64, 64, 255}));
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 1);
}

TEST_F(Drawing, TexturesShareABatchUntilItIsFull)
{
    const Color32 colors[] = {Red, Green, Blue, White, {255, 255, 0}};
    std::vector<std::shared_ptr<Texture>> textures;
    for (const Color32 color : colors)
        textures.push_back(Texture::FromPicture(Picture::Filled(1, 1, color)));
    // Textures 0 to 3 fill the first batch, and repeats take no further room in it. Texture 4
    // opens the second batch, where the last 0 has to be entered again.
    const int order[] = {0, 1, 0, 2, 3, 1, 4, 0};
    DrawList list;
    list.Begin(View::OfPixels({8, 1}));
    // The list gets raw pointers, so the vector above must keep the textures alive until they are
    // painted.
    for (float x = 0; const int index : order)
        list.AddQuad(textures[index].get(), {x++, 0, 1, 1}, {0, 0, 1, 1}, {});
    EXPECT_EQ(list.Batches().size(), 2u);

    Texture target(8, 1);
    Painter::Instance().SetTarget(&target);
    Painter::Instance().Paint(list);
    const Picture picture{8, 1, target.GetSurface().ReadPixels()};
    for (int x = 0; const int index : order)
        EXPECT_TRUE(Shows(picture, x++, 0, colors[index]));
}

TEST_F(Drawing, BatchesJoinOnlyPastWhatTheyDoNotCover)
{
    const auto red = Texture::FromPicture(Picture::Filled(1, 1, Red));
    const auto green = Texture::FromPicture(Picture::Filled(1, 1, Green));
    DrawList list;
    list.Begin(View::OfPixels({8, 1}), 1);
    const auto add = [&](const auto& texture, float x, float width) {
        list.AddQuad(texture.get(), {x, 0, width, 1}, {0, 0, 1, 1}, {});
    };
    // Two rows, each green on red; then red on the second row's green; then green that its clip cuts short.
    add(red, 0, 2);
    add(green, 1, 1);
    add(red, 2, 6);
    add(green, 3, 2);
    add(red, 4, 1);
    list.PushClip({6, 0, 1, 1});
    add(green, 6, 2);
    // The wide red can move back past the green at 1, which it does not touch, and the second
    // green then joins the first. The red at 4 covers green and has to stay behind it, and the
    // clipped green keeps a batch of its own, which makes four.
    list.JoinBatches(false);
    EXPECT_EQ(list.Batches().size(), 4u);

    Texture target(8, 1);
    Painter::Instance().SetTarget(&target);
    Painter::Instance().Paint(list);
    const Picture picture{8, 1, target.GetSurface().ReadPixels()};
    for (int x = 0; const Color32 color : {Red, Green, Red, Green, Red, Red, Green, Red})
        EXPECT_TRUE(Shows(picture, x++, 0, color));
}

TEST_F(Drawing, SlicingKeepsTheBordersAndShrinksThemWhenThereIsNoRoom)
{
    Picture page = Picture::Filled(30, 30, Green);
    for (int y = 0; y < 30; ++y) {
        std::fill_n(&page.At(0, y), 10, Red);
        std::fill_n(&page.At(20, y), 10, Blue);
    }
    auto* bar = Add<SpriteRenderer>();
    bar->SetSprite(Sprite::FromJson(Json::Parse(R"({"border": [10, 0, 10, 0]})"), Texture::FromPicture(page)));

    // The bar fills all 100 columns. Its borders keep their 10 pixels, and green stretches from 10
    // to 90.
    bar->SetSize({2, 0.6f});
    Picture picture = Graphics::Capture();
    for (const auto& [x, color] : {std::pair{8, Red}, {16, Green}, {84, Green}, {91, Blue}})
        EXPECT_TRUE(Shows(picture, x, 50, color)) << x;

    // Ten pixels cannot hold two borders of 10, so each shrinks to 5: red from 45 to 50, blue from
    // 50 to 55, and no green.
    bar->SetSize({0.2f, 0.6f});
    picture = Graphics::Capture();
    for (const auto& [x, color] : {std::pair{44, Black}, {47, Red}, {52, Blue}, {55, Black}})
        EXPECT_TRUE(Shows(picture, x, 50, color)) << x;
}

TEST_F(Drawing, CamerasDrawTheirLayersByDepthBetweenBlackBarsAndUnderTheOverlay)
{
    Screen::SetSize(200, 100);
    const Rect middle{0.25f, 0, 0.5f, 1};
    m_Camera->SetViewport(middle);
    // Without a clear colour this camera keeps what the one of depth -1 has drawn before it.
    m_Camera->SetClearColor(std::nullopt);
    m_Camera->SetLayerMask(1 << Layers::UI);
    auto* below = Add<Camera>();
    below->SetViewport(middle);
    below->SetDepth(-1);
    below->SetLayerMask(1 << Layers::Default);
    AddSquare(Green)->GetSceneObject()->SetLayer(Layers::UI);
    AddSquare(Red)->SetSize({100, 100});
    Add<Overlay>()->draw = [](DrawList& list) {
        // Nested clips intersect, which leaves columns 95 to 100 in the lower half of the picture.
        // Row 55 lies inside that area and row 49 just above it, so the last check still finds
        // green at column 97.
        list.PushClip({0, 0, 100, 50});
        list.PushClip({95, -100, 100, 300});
        list.AddQuad(nullptr, {0, 0, 200, 100}, {}, Blue);
        list.PopClip();
        list.PopClip();
    };

    const Picture picture = Graphics::Capture();
    for (const auto& [x, color] :
         {std::pair{49, Black}, {50, Red}, {94, Green}, {95, Blue}, {100, Green}, {149, Red}, {150, Black}})
        EXPECT_TRUE(Shows(picture, x, 55, color)) << x;
    EXPECT_TRUE(Shows(picture, 97, 49, Green));
}

TEST_F(Drawing, LooksTheSameAfterADayOfWalking)
{
    auto* square = AddSquare(Red);
    Transform* walker = SceneObject::Create("walker")->GetTransform();
    square->GetTransform()->SetParent(walker);
    square->GetTransform()->SetLocalPosition({0.123f, 0, 0});
    square->GetTransform()->SetLocalEulerAngles({0, 0, 30});
    const Picture atStart = Graphics::Capture();

    // Near a million a float moves in steps of 0.0625, about three pixels here. Corners rounded to
    // such steps would change the picture, so an exact match needs the large offsets to cancel
    // before the small ones are lost.
    walker->SetPosition({1e6f, 0, 0});
    m_Camera->GetTransform()->SetPosition({1e6f, 0, 0});
    EXPECT_EQ(Graphics::Capture().pixels, atStart.pixels);
}

TEST_F(Drawing, PointsAndRaysAgreeWithThePicture)
{
    m_Camera->SetViewport({0.2f, 0, 0.8f, 0.9f});
    m_Camera->GetTransform()->SetPosition({1, 1, -3});
    m_Camera->GetTransform()->LookAt({});
    const Vector3 point{0.4f, -0.3f, 0.5f};
    AddSquare(Red, point, 10);
    for (const bool isOrthographic : {true, false}) {
        m_Camera->SetOrthographic(isOrthographic);
        const Vector3 screen = m_Camera->WorldToScreenPoint(point);
        // The screen point counts y upwards and the picture counts rows downwards.
        EXPECT_TRUE(Shows(Graphics::Capture(), ToInt(screen.x), ToInt(100 - screen.y), Red));
        // The z of the screen point goes back in as well, since x and y alone stand for a whole
        // line of points.
        EXPECT_LT(glm::distance(m_Camera->ScreenToWorldPoint(screen), point), 1e-4f);
        EXPECT_TRUE((Bounds{point, Vector3(0.01f)}.IntersectRay(m_Camera->ScreenPointToRay(screen))));
    }
}

TEST_F(Drawing, ALineKeepsItsWidthRoundACorner)
{
    auto* line = Add<LineRenderer>();
    // The repeated middle point makes a segment of no length, which has no direction to spread a
    // width across.
    line->SetPositions({{-0.8f, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0.8f, 0}});
    line->SetWidth(0.2f);
    const Picture picture = Graphics::Capture();
    // The line is 10 pixels wide and reaches 5 to either side of row 50 and column 50. Pixel (54,
    // 54) lies past the end of both segments, so it is white only when the outer corner is filled.
    for (const auto& [x, y] : {std::pair{20, 46}, {20, 54}, {54, 54}, {46, 20}, {54, 20}})
        EXPECT_TRUE(Shows(picture, x, y, White)) << x << " " << y;
    for (const auto& [x, y] : {std::pair{20, 56}, {56, 20}, {40, 40}})
        EXPECT_TRUE(Shows(picture, x, y, Black)) << x << " " << y;
}

TEST_F(Drawing, ColorGradingDrainsItsCamerasPictureWhileItIsOn)
{
    m_Camera->SetViewport({0.5f, 0, 0.5f, 1});
    AddSquare(Green, {0, 0.5f, 0});
    auto* grading = m_Camera->GetSceneObject()->AddComponent<ColorGrading>();
    RunFor(1);
    const Picture picture = Graphics::Capture();
    const Color32 graded = picture.At(75, 25);
    // A green square has no red of its own, so a red above 80 and close to the green shows that
    // the colour has drained towards grey.
    EXPECT_GT(graded.r, 80);
    EXPECT_NEAR(graded.r, graded.g, 40);
    // The square is in the upper half. If the effect turned the picture upside down, it would
    // appear here.
    EXPECT_TRUE(Shows(picture, 75, 75, Black));

    grading->SetEnabled(false);
    EXPECT_TRUE(Shows(Graphics::Capture(), 75, 25, Green));
}

TEST_F(Drawing, AMaterialFeedsItsShaderAndABrokenOneIsReportedOnce)
{
    Material mixed(std::make_shared<Shader>("mixed", R"(uniform sampler2D Other; uniform float Share;
        vec4 Shade() { return mix(texture(MainTexture, Uv), texture(Other, Uv), Share); })"));
    mixed.SetTexture("Other", Texture::FromPicture(Picture::Filled(1, 1, Blue)));
    mixed.SetFloat("Share", 0.25f);
    AddSquare(Red, {-0.5f, 0, 0})->SetMaterial(mixed);
    AddSquare(Green, {0.5f, 0, 0})->SetMaterial(Material(std::make_shared<Shader>("broken", "nonsense")));

    for (int frame = 0; frame < 2; ++frame) {
        const Picture picture = Graphics::Capture();
        // A share of 0.25 leaves 255 * 0.75 = 191 of the red and brings in 64 of the blue. The
        // square with the broken shader is drawn as if it had no material.
        EXPECT_TRUE(Shows(picture, 25, 50, {191, 0, 64}));
        EXPECT_TRUE(Shows(picture, 75, 50, Green));
    }
    EXPECT_EQ(TakeErrors("shader broken"), 1);
}

TEST_F(Drawing, DamagedPicturesAreReportedAndDrawNothing)
{
    const std::string file = Picture::Filled(20, 20, Red).EncodePng();
    EXPECT_THROW(Texture::FromBytes("not a picture"), DataError);
    // Twelve bytes end before a PNG has told its size, so loading fails at once.
    EXPECT_THROW(Texture::FromBytes(file.substr(0, 12)), DataError);
    // The first rect would reach column 30 of a page that is 20 wide.
    for (const char* sprite : {R"({"rect": [10, 0, 20, 20]})", R"({"scale": 0})", R"({"size": [0, 5]})"})
        EXPECT_THROW(Sprite::FromJson(Json::Parse(sprite), Texture::FromBytes(file)), DataError) << sprite;

    // Signature and header take 33 bytes of a PNG, so 50 bytes give the size but not the pixels.
    // Loading succeeds, and the damage is reported later, once for the two captures.
    Add<SpriteRenderer>()->SetSprite(Sprite::FromTexture(Texture::FromBytes(file.substr(0, 50), "page7")));
    Graphics::Capture();
    EXPECT_TRUE(Shows(Graphics::Capture(), 50, 50, Black));
    EXPECT_EQ(TakeErrors("page7"), 1);
}

TEST_F(Drawing, AnImmediateButtonIsDrawnFromTheTopAndTakesAQuickClick)
{
    auto* counter = Add<ClickCounter>();
    const auto clickAt = [&](Vector2 point) {
        Input::InjectClick(point);
        // Several frames pass, so a click that stayed on after its own frame would be counted
        // again.
        for (int frame = 0; frame < 3; ++frame) {
            Step();
            Graphics::Capture();
        }
    };
    // Input counts y from the bottom and the button from the top. A y of 20 is therefore row 80,
    // below the button, while 80 is row 20 and hits it.
    clickAt({30, 20});
    EXPECT_EQ(counter->clicks, 0);
    clickAt({30, 80});
    EXPECT_EQ(counter->clicks, 1);
    const Picture picture = Graphics::Capture();
    EXPECT_FALSE(Shows(picture, 3, 3, Black));
    EXPECT_TRUE(Shows(picture, 3, 96, Black));
}

} // namespace
