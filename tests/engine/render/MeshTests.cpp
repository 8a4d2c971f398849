/*
 * Draws lit solids and debug lines and reads the brightness or colour of single pixels. The solids
 * come from JSON templates and are seen through both kinds of projection, and the lines show what
 * lasts from one frame to the next.
 */
#include "DrawingTest.h"
#include "engine/render/DebugLines.h"
#include "engine/render/meshes/Light.h"
#include "engine/scene/Template.h"

using namespace Engine;

using MeshTest = DrawingTest;

TEST_F(MeshTest, EverySolidShowsItsNearSideLitFromTheLight)
{
    Transform& light = *Add<Light>()->GetTransform();
    for (const bool isOrthographic : {true, false}) {
        m_Camera->SetOrthographic(isOrthographic);
        for (const std::string shape : {"Box", "Sphere", "Cylinder", "Cone"}) {
            const auto json =
                R"({"name": "solid", "position": [0, 0, 3], "MeshRenderer": {"shape": ")" + shape + "\"}}";
            SceneObject* solid = Instantiate(Template::FromJson(Json::Parse(json))->Root());

            light.SetEulerAngles({0, 0, 0});
            // Unturned, the light shines the way the camera looks, so the near side is bright.
            // Turned by 180 degrees it comes from behind and leaves the near side at about 107.
            EXPECT_GT(Graphics::Capture().At(50, 50).r, 240) << shape;
            light.SetEulerAngles({0, 180, 0});
            EXPECT_NEAR(Graphics::Capture().At(50, 50).r, 107, 3) << shape;
            // The solids share one place, so each is put away before the next is drawn.
            solid->SetActive(false);
        }
    }
}

TEST_F(MeshTest, ADebugLineLastsAFrameAndAGizmoNeedsTheEditor)
{
    DebugLines::Draw({-1, 0.5f, 0}, {1, 0.5f, 0}, Color::Red);
    Gizmos::DrawLine({-1, 0, 0}, {1, 0, 0});
    EXPECT_TRUE(Shows(Graphics::Capture(), 50, 25, Red));
    // No Step lies between these two captures, so both look at the same frame.
    EXPECT_TRUE(Shows(Graphics::Capture(), 50, 50, Black));

    // Step ends the red line's frame. The platform has to change before the gizmo is drawn again
    // for it to show.
    Step();
    Application::Settings().platform = Platform::LinuxEditor;
    Gizmos::DrawLine({-1, 0, 0}, {1, 0, 0});
    EXPECT_TRUE(Shows(Graphics::Capture(), 50, 25, Black));
    EXPECT_TRUE(Shows(Graphics::Capture(), 50, 50, White));
}
