/*
 * Builds elements from JSON on a test canvas and checks what their graphics produce. The fixture
 * registers the game's component types first, so that names such as CircleImage can be resolved.
 * Some tests read the generated mesh and count or compare its vertices, while others ask which
 * points or elements a pointer can hit.
 */
#include "app/ComponentTypes.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/graphics/Text.h"
#include "support/CanvasTest.h"
#include "ui/graphics/CircleImage.h"

using namespace Engine;

namespace {

class GraphicComponents : public CanvasTest {
protected:
    GraphicComponents() { RegisterGameComponents(); }

    // The argument is the text of one or more JSON members without the outer braces, because the
    // name and the closing brace are added here. The result is a reference, so the element must
    // outlive its use.
    const CanvasMesh& MeshOf(const std::string& components)
    {
        return Add(R"({"name": "g", )" + components + "}")->GetComponent<Graphic>()->Mesh();
    }
};

TEST_F(GraphicComponents, ACircleClosesOnlyWhenItIsFull)
{
    // A full disc has 20 rim points and a centre, and its fan of 20 triangles wraps round. Half of
    // it has 10 rim points and the centre, so 9 triangles join them and the cut stays open. A ring
    // has two points per step instead of a centre: 20 pairs give 40 triangles, 10 open pairs give
    // 9 quads or 18 triangles.
    const std::tuple<std::string, std::size_t, std::size_t> cases[] = {
        {"{}", 21, 20},
        {R"({"fillPercent": 0.5})", 11, 9},
        {R"({"fill": false})", 40, 40},
        {R"({"fill": false, "fillPercent": 0.5})", 20, 18},
        {R"({"fillPercent": 0})", 0, 0}};
    for (const auto& [fields, vertices, triangles] : cases) {
        const CanvasMesh& mesh = MeshOf(R"("CircleImage": )" + fields);
        EXPECT_EQ(mesh.vertices.size(), vertices) << fields;
        EXPECT_EQ(mesh.indices.size(), 3 * triangles) << fields;
    }
}

TEST_F(GraphicComponents, ARingIsHitOnlyBetweenItsCircles)
{
    Add(R"({"name": "ring", "CircleImage": {"fill": false, "thickness": 20}})");
    At<Gui::CircleImage>("ring").SetSprite(Sprite::FromTexture(std::make_shared<Texture>(8, 8)));
    // The three points lie about 40, 10 and 64 units from the centre: on the band, in the hole and
    // beyond the outer circle.
    const Vector2 centre(667, 375);
    EXPECT_TRUE(EventSystem::Raycast(centre + Vector2(-40, 3)));
    EXPECT_FALSE(EventSystem::Raycast(centre + Vector2(10, 3)));
    EXPECT_FALSE(EventSystem::Raycast(centre + Vector2(45, 45)));
}

TEST_F(GraphicComponents, ModifiersSpaceAndShadeATextButLeaveItsOutlineDark)
{
    const std::string text = R"("Text": {"text": "HHHH", "outline": 2, "outlineColor": "#000000"})";
    const CanvasMesh& plain = MeshOf(text);
    const CanvasMesh& changed = MeshOf(
        text +
        R"(, "TextSpacing": {"_textSpacing": 2}, "Gradient": {"topColor": "#ff0000", "bottomColor": "#0000ff"})");
    // Four letters make 16 vertices and their outline another 16. The outline's quads come first,
    // so quads 0 to 3 must stay black.
    ASSERT_EQ(changed.vertices.size(), 32u);
    for (std::size_t quad = 0; quad < 8; ++quad) {
        const Vertex& lower = changed.vertices[4 * quad];
        const Vertex& upper = changed.vertices[4 * quad + 1];
        // The shift grows by 2 with each letter, from 0 for the first to 6 for the fourth. The
        // remainder gives an outline quad the same shift as its letter.
        EXPECT_FLOAT_EQ(lower.position.x, plain.vertices[4 * quad].position.x + 2.f * static_cast<float>(quad % 4));
        EXPECT_EQ(lower.color, Color32::From(quad < 4 ? Color::Black : Color::Blue));
        EXPECT_EQ(upper.color, Color32::From(quad < 4 ? Color::Black : Color::Red));
    }
}

TEST_F(GraphicComponents, ADepthRaisesAnElementAboveLaterOnes)
{
    Add(R"({"name": "raised", "Image": {}, "UIDepth": {"order": 2}})");
    Add(R"({"name": "later", "Image": {}})");
    // Both images share the default place, where the later one would normally cover the earlier.
    EXPECT_TRUE(PointerDriver::CanHit("raised"));
    EXPECT_FALSE(PointerDriver::CanHit("later"));
}

} // namespace
