/*
 * Runs small JSON rigs and animator clips through the frame loop and checks the poses, events and
 * errors that come out. The armature tests share one figure, built in SetUp, and read its pose
 * through the hand, whose place depends on both the body and the arm. The animator test builds its
 * own object from a template and listens for the messages its clips send.
 */
#include "engine/animation/Armature.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

// A body one world unit up, with an arm of one unit pointing left from it.
constexpr std::string_view Figure = R"({
    "bones": [{"name": "body", "at": [0, -50]}, {"name": "arm", "parent": "body", "at": [0, -50]},
              {"name": "hand", "parent": "arm", "at": [-50, -50]}],
    "animations": {
        "walk": {"duration": 1, "plays": 0, "bones": {"body": {"move": [[0, 0, 0], [1, 0, -50, "Linear"]]}}},
        "strike": {"duration": 0.5},
        "aim": {"duration": 2, "bones": {"arm": {"rotate": [[0, 90], [1, -90, "Linear"]]}}}}})";

class ArmatureTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        m_Armature = SceneObject::Create("figure")->AddComponent<Armature>();
        m_Armature->SetRig(Rig::FromJson(Json::Parse(Figure)));
    }

    void ExpectHandAt(Vector2 place) const
    {
        // Matrices are stored by column, so index 2 is the translation of the 2D bone.
        const Vector2 hand(m_Armature->BoneMatrix(m_Armature->GetRig()->FindBone("hand"))[2]);
        EXPECT_LT(glm::distance(hand, place), 1e-3f) << hand.x << ", " << hand.y;
    }

    Armature* m_Armature = nullptr;
};

} // namespace

TEST_F(ArmatureTest, AnAimSetByHandRidesOnTheWalk)
{
    ExpectHandAt({-1, 1});
    m_Armature->Play("walk");
    // A group of its own keeps the aim in force beside the walk, and later beside the strike that
    // replaces the walk.
    const auto aim = m_Armature->FadeIn("aim", 0.1f, 1, 0, "aimGroup");
    aim->Stop();
    RunFor(1.5);
    // Stopped at time 0, the aim still holds the arm at 90 degrees, straight up, while the looping
    // walk is halfway through its second pass: 1 + 0.5 + 1 = 2.5.
    ExpectHandAt({0, 2.5f});

    aim->SetCurrentTime(1);
    m_Armature->SetFlipX(true);
    m_Armature->SetBoneOffset(m_Armature->GetRig()->FindBone("hand"), {0.25f, 0});
    // Key times are fractions of the duration, so second 1 of 2 lies midway between 90 and -90 and
    // the arm is level. The offset cuts its reach to 0.75 and the flip puts it on the right.
    ExpectHandAt({0.75f, 1.5f});

    m_Armature->Play("strike");
    aim->SetCurrentTime(2);
    RunFor(1);
    // The strike moves no bone, so the body is back at 1. The arm points down and the offset turns
    // with it: 1 - 0.75 = 0.25.
    ExpectHandAt({0, 0.25f});
}

TEST_F(ArmatureTest, ReportsOnlyAnimationsThatRunToTheirEnd)
{
    std::string completed;
    const Connection connection = m_Armature->onComplete.Connect([&](const AnimationState& state) {
        completed += state.Name();
        m_Armature->Play("walk");
    });
    const auto interrupted = m_Armature->Play("aim");
    // Three plays of 0.5 seconds at double speed take 0.75 seconds, so nothing has ended at 0.7.
    m_Armature->Play("strike", 3)->SetTimeScale(2);
    EXPECT_FALSE(interrupted->IsPlaying());
    RunFor(0.7);
    EXPECT_EQ(completed, "");
    RunFor(5);
    EXPECT_EQ(completed, "strike");
    EXPECT_TRUE(m_Armature->GetState("walk")->IsPlaying());
    EXPECT_EQ(m_Armature->Play("fly"), nullptr);
}

TEST_F(ArmatureTest, ADamagedRigIsRefused)
{
    // In order: a bone that is its own parent, a slot without a bone, a zero duration, a track for
    // an unknown bone, and keys that run backwards.
    for (const char* rig :
         {R"({"bones": [{"name": "a", "parent": "a"}]})", R"({"slots": [{"name": "a"}]})",
          R"({"animations": {"a": {"duration": 0}}})", R"({"animations": {"a": {"bones": {"b": {}}}}})",
          R"({"animations": {"a": {"alpha": [[1, 0], [0, 1]]}}})"})
        EXPECT_THROW(Rig::FromJson(Json::Parse(rig)), DataError) << rig;
}

namespace {

struct Listener : Component {
    void ReceiveMessage(std::string_view name, const std::string& argument) override
    {
        heard.append(name).append(argument);
    }
    std::string heard;
};

} // namespace

using AnimatorTest = EngineTest;

TEST_F(AnimatorTest, PlaysItsClipsInTurnFromThePlaceTheTemplateGives)
{
    const auto source = Template::FromJson(Json::Parse(R"({"name": "top", "Animator": {"clips": [
        {"name": "rise", "duration": 1, "next": "beat",
         "channels": [{"target": "part", "move": [[0, 0, 0], [1, 0, 2, "Linear"]], "scale": [[0, 0], [1, 1, "Linear"]]}]},
        {"name": "beat", "duration": 0.5, "loop": true, "events": [{"seconds": 0.25, "message": "b", "argument": "!"}]}]},
        "children": [{"name": "part", "position": [5, 5], "scale": 4}]})"));
    SceneObject* object = Instantiate(source->Root());
    const Listener* listener = object->AddComponent<Listener>();
    const Transform& part = *object->GetTransform()->Find("part");

    RunFor(0.5);
    // Channels build on the template's values: 5 + 1 for the position and 4 * 0.5 for the scale.
    EXPECT_NEAR(part.LocalPosition().y, 6, 1e-4f);
    EXPECT_NEAR(part.LocalScale().x, 2, 1e-4f);
    RunFor(2);
    EXPECT_TRUE(object->GetComponent<Animator>()->IsInState("beat"));
    // After one second of rise, 1.5 seconds of beat pass its event at 1.25, 1.75 and 2.25.
    EXPECT_EQ(listener->heard, "b!b!b!");
}
