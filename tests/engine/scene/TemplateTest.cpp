/*
 * Checks that JSON parsed into a template can be instantiated as a live tree whose references lead
 * to the copy's own parts, that a faulty description is reported with the place of the fault, and
 * that loading an unknown scene becomes the application's failure. Linker supplies the tested
 * kinds of field, and the fixture registers it first so that the JSON can name it.
 */
#include "engine/scene/Template.h"
#include "engine/scene/Fields.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

struct Linker : Behaviour {
    void DescribeFields(FieldList& fields) override { fields("one", one)("many", many)("tint", tint); }
    // Keeps the reference as it stood during Awake, which shows that references are already
    // resolved by then.
    void Awake() override { partnerAtAwake = one; }

    Ref<Linker> one;
    std::vector<Ref<Transform>> many;
    Color tint;
    Linker* partnerAtAwake = nullptr;
};

class TemplateTest : public EngineTest {
protected:
    TemplateTest() { ComponentTypes::Register<Linker>(); }
};

} // namespace

TEST_F(TemplateTest, ACopyPointsAtItsOwnParts)
{
    const auto source = Template::FromJson(Json::Parse(R"({
        "name": "top", "layer": "UI", "scale": [2, 3], "Linker": {"one": "a/b", "many": [".", "a"], "tint": "#ff000080"},
        "children": [{"name": "a", "children": [{"name": "b", "Linker": {"one": "/", "enabled": false}}]}]})"));
    // Parsing alone must not put the template's objects where a search by name finds them.
    EXPECT_EQ(SceneObject::Find("top"), nullptr);

    const SceneObject* copy = Instantiate(source->Root());
    auto* top = copy->GetComponent<Linker>();
    const Linker* inner = copy->GetTransform()->Find("a/b")->GetComponent<Linker>();
    EXPECT_EQ(top->partnerAtAwake, inner);
    EXPECT_EQ(inner->one, top);
    EXPECT_EQ(top->many.at(1), copy->GetTransform()->Find("a"));
    // The last two hex digits are alpha: 80 is 128. Likewise the two-number scale [2, 3] leaves z
    // at 1, and "b", which names no layer, takes UI from "top".
    EXPECT_EQ(Color32::From(top->tint), (Color32{255, 0, 0, 128}));
    EXPECT_EQ(copy->GetTransform()->LocalScale(), Vector3(2, 3, 1));
    EXPECT_EQ(inner->GetSceneObject()->Layer(), Layers::UI);
    EXPECT_FALSE(inner->Enabled());

    // A reference that leaves the copied subtree stays as it is.
    EXPECT_EQ(Instantiate(*inner->GetSceneObject())->GetComponent<Linker>()->one, top);
}

TEST_F(TemplateTest, AFaultIsNamedWithItsPlace)
{
    // Each fragment becomes part of the child "part", hence the prefix "top/part". The path ".."
    // does lead to an object, "top", but that one has no Linker, so its message differs from that
    // for "away".
    const std::pair<std::string, std::string> cases[] = {
        {R"("Nothing": {})", "top/part: Nothing: there is no such component"},
        {R"("Linker": {"two": 1})", "top/part: Linker: there is no field \"two\""},
        {R"("Linker": {"one": "away"})", "top/part: Linker: one: there is no object at \"away\""},
        {R"("Linker": {"one": ".."})", "lacks the component"},
        {R"("Linker": {"tint": "red"})", "tint: \"red\" is not a colour"},
        {R"("position": [1])", "top/part: position: expected 3 numbers"},
        {R"("layer": "Sky")", "there is no such layer"},
    };
    for (const auto& [members, message] : cases) {
        const Json description = Json::Parse(R"({"name": "top", "children": [{"name": "part", )" + members + "}]}");
        EXPECT_THAT([&] { Template::FromJson(description); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
    }
}

TEST_F(TemplateTest, AMissingSceneFailsTheRun)
{
    LoadScene("Nowhere");
    Step();
    EXPECT_THAT(Application::Failure(), testing::HasSubstr("Nowhere"));
}
