/*
 * Sets up an interface scene from JSON and lets tests add templates to it and measure where they
 * land. SetUp builds the cameras and the canvas and remembers the canvas, which the path lookups
 * start from. Add hangs further objects below a named parent and runs a frame before returning, so
 * a box can be measured right away.
 */
#include "support/CanvasTest.h"

#include "engine/core/text/Format.h"
#include "engine/scene/Template.h"

using namespace Engine;

namespace {

SceneObject* Build(std::string_view json, Transform* parent)
{
    const auto source = Template::FromJson(Json::Parse(json));
    SceneObject* copy = Instantiate(source->Root(), parent);
    copy->SetName(source->Name());
    return copy;
}

} // namespace

void CanvasTest::SetUp()
{
    EngineTest::SetUp();
    const SceneObject* scene = Build(R"({"name": "Interface", "EventSystem": {}, "children": [
        {"name": "Main", "tag": "MainCamera", "position": [100, 0, -10],
         "Camera": {"size": 7.5, "clear": "#232a4d", "layers": ["Default"]}},
        {"name": "GuiCamera", "tag": "GuiCamera", "position": [0, 0, -10],
         "Camera": {"size": 3.75, "depth": 1, "clear": null, "layers": ["UI"]}},
        {"name": "Canvas", "tag": "Canvas", "layer": "UI", "Canvas": {"renderMode": "Camera", "camera": "../GuiCamera"},
         "children": [{"name": "HpGroup", "RectTransform": {}}]}]})",
                                     nullptr);
    m_Canvas = scene->GetComponentInChildren<Canvas>();
}

SceneObject* CanvasTest::Add(std::string_view json, const char* parent)
{
    SceneObject* object = Build(json, Ref(SceneObject::Find(parent))->GetTransform());
    Step();
    return object;
}

Rect CanvasTest::BoxOf(std::string_view path) const
{
    return At<RectTransform>(path).RectIn(*m_Canvas->GetTransform());
}

// The distances of both corners are added, so a box shifted by 0.02 passes with 0.04 and one
// shifted by 0.03 fails with 0.06.
testing::AssertionResult IsNear(const Rect& actual, const Rect& expected)
{
    if (glm::distance(actual.Min(), expected.Min()) + glm::distance(actual.Max(), expected.Max()) < 0.05f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << Format("it is ({0}, {1}, {2}, {3})", actual.x, actual.y, actual.width,
                                                 actual.height);
}
