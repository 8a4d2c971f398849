/*
 * Casts rays at colliders built from a JSON template and compares the hit distances, nearest
 * first. One table drives the cases, and a last check asks the single-hit query for the nearest
 * collider.
 */
#include "engine/physics/Physics.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

using namespace Engine;

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, RaysHitTurnedAndScaledShapesNearestFirst)
{
    // Turned by 90 degrees and doubled, the slab's 4 units lie along z from 16 to 24, and the egg
    // reaches from 7 to 13. The inactive sphere and the box of zero scale sit nearer on the same
    // axis, so a hit on either would spoil the first distance.
    const SceneObject* shapes = Instantiate(Template::FromJson(Json::Parse(R"({"name": "shapes", "children": [
        {"name": "slab", "position": [0, 0, 20], "rotation": [0, 90, 0], "scale": 2, "BoxCollider": {"size": [4, 1, 1]}},
        {"name": "egg", "position": [0, 0, 10], "scale": [1, 1, 3], "SphereCollider": {"radius": 1}},
        {"name": "hidden", "active": false, "position": [0, 0, 2], "SphereCollider": {}},
        {"name": "flat", "position": [0, 0, 3], "scale": 0, "BoxCollider": {}}]})"))
                                                ->Root());

    // A ray that starts inside the egg does not hit it, so 6 is the way from z 10 to the slab at
    // 16. At x and y of 0.9 the squares add up to 1.62, outside the egg's radius but within the
    // slab's half width of 1.
    const struct {
        const char* what;
        Ray ray;
        std::vector<float> distances;
    } cases[] = {
        {"through both", {{0, 0, 0}, {0, 0, 1}}, {7, 16}},
        {"from behind", {{0, 0, 30}, {0, 0, -1}}, {6, 17}},
        {"past the egg's side", {{0.9f, 0.9f, 0}, {0, 0, 1}}, {16}},
        {"from inside the egg", {{0, 0, 10}, {0, 0, 1}}, {6}},
        {"across the slab", {{-5, 0, 23}, {1, 0, 0}}, {4}},
        {"away", {{0, 0, 0}, {0, 0, -1}}, {}},
    };
    for (const auto& [what, ray, distances] : cases) {
        const std::vector<RaycastHit> hits = Physics::RaycastAll(ray);
        ASSERT_EQ(hits.size(), distances.size()) << what;
        for (std::size_t i = 0; i < hits.size(); ++i)
            EXPECT_NEAR(hits[i].distance, distances[i], 1e-3f) << what;
    }
    EXPECT_EQ(Physics::Raycast({{0, 0, 0}, {0, 0, 1}})->collider->GetTransform(), shapes->GetTransform()->Find("egg"));
}
