/*
 * Tests role models and the bars above them. Two kinds of model appear: those with an armature,
 * whose aim, colour and recoil are read from its states and bones, and those that show a series of
 * sprites. The data and scene are loaded for each test, and Make turns a row of the model table
 * into a model ready for use. Several tests check right after a call without running a frame,
 * which pins down that the call itself does the work.
 */
#include "engine/animation/Armature.h"
#include "engine/core/text/Format.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "framework/tables/battle/ModelReference.h"
#include "support/GameTest.h"
#include "world/bars/SpriteOpenBox.h"
#include "world/frames/AnimationManager.h"
#include "world/frames/SpriteAnimation.h"
#include "world/models/BoneRoleModel.h"

using namespace Client;

namespace {

// Ids in the model table: the first row has an armature, the second plays sprite frames.
constexpr int MachineModel = 1;
constexpr int SlimeModel = 108;

class ModelTest : public GameTest {
protected:
    void SetUp() override { LoadDataAndScene(); }

    template <class Kind = RoleModel>
    static Kind* Make(int modelId)
    {
        // The same row goes to creation and to Init, so picture and settings belong together. The
        // id must be in the table.
        const ModelReference* row = ModelReference::GetReference(modelId);
        Kind* model = Kind::CreateRoleModel(row, "model");
        model->Init(nullptr, Vector3(0), row);
        return model;
    }

    static Engine::Armature& ArmatureOf(const RoleDisplay& model)
    {
        return *model.GetSceneObject()->GetComponentInChildren<Engine::Armature>();
    }

    static float AimOf(const RoleDisplay& model)
    {
        // The aim is the position within the "ani" animation as a share of its length: 0 points
        // straight up, 0.5 level, and larger values downward. Its angle from upright is thus the
        // share times 180 degrees.
        const auto aim = ArmatureOf(model).GetState("ani");
        return aim->CurrentTime() / aim->TotalTime();
    }

    static float RecoilOf(const RoleDisplay& model)
    {
        // The recoil shows as an x offset on this one bone and is 0 at rest.
        return ArmatureOf(model).BoneOffset(ArmatureOf(model).GetRig()->FindBone("weapon_ik2")).x;
    }
};

} // namespace

TEST_F(ModelTest, ReportsOnlyRealMoves)
{
    RoleModel* model = Make(MachineModel);
    int reports = 0;
    const auto connection = model->onPositionChanged.Connect([&](Vector3) { ++reports; });
    // SetPos passes over a step this small, while SetPosX reports the same value.
    model->SetPos({1e-6f, 0, 0});
    EXPECT_EQ(reports, 0);
    model->SetPosX(1e-6f);
    EXPECT_EQ(reports, 1);

    bool hasArrived = false;
    // The distance is 5 and the speed 5, so the move takes one second. The qualified name calls
    // Model's own version directly, even if a derived class has another.
    model->Model::StartMoveToPos({3, 4, 0}, 5, [&] { hasArrived = true; });
    RunFor(1.1);
    EXPECT_TRUE(hasArrived);
    EXPECT_EQ(model->Pos(), Vector3(3, 4, 0));
}

TEST_F(ModelTest, TheArmAndTheFirePointFollowTheAim)
{
    RoleModel* model = Make(MachineModel);
    // Facing, target and expected share. Left and right give the same share for the same height,
    // as facing mirrors the model: (5, 5) is 45 degrees from upright, or 0.25, and (-5, -5) is
    // 135, or 0.75.
    const std::tuple<float, Vector2, float> cases[] = {
        {1, {0, 5}, 0}, {1, {5, 0}, 0.5f}, {-1, {-5, 0}, 0.5f}, {-1, {-5, -5}, 0.75f}, {1, {5, 5}, 0.25f}};
    Step();
    for (const auto& [facing, target, share] : cases) {
        model->SetFaceDirection({facing, 0, 0});
        model->StopAim(Vector2(0), target);
        EXPECT_NEAR(AimOf(*model), share, 1e-5f);
        // The share is right at once, but the bones need some frames before the muzzle can be
        // measured.
        RunFor(0.5);
        Vector3 muzzle;
        ASSERT_TRUE(model->GetChildPoint("FirePoint", muzzle));
        // Direction of the muzzle as seen from two units above the model's origin. A dot product
        // above 0.9 allows it to be about 25 degrees off.
        EXPECT_GT(glm::dot(Engine::Normalized(Vector2(muzzle) - Vector2(0, 2)), Engine::Normalized(target)), 0.9f);
    }
}

TEST_F(ModelTest, HiddenInMidFlashAndRecoilItComesBackWhole)
{
    RoleModel* model = Make(MachineModel);
    Step();
    // The second round shows that a flash and recoil cut short can start again.
    for (int round = 0; round < 2; ++round) {
        model->PlayDamageAction();
        model->PlayAimAction(Vector2(0), {1, 0});
        Step(2);
        EXPECT_NE(ArmatureOf(*model).GetColor(), Engine::Color::White);
        EXPECT_GT(RecoilOf(*model), 0);

        model->SetVisible(false);
        // No frame runs between hiding and showing, so the reset has to happen within these calls.
        model->SetVisible(true);
        EXPECT_EQ(ArmatureOf(*model).GetColor(), Engine::Color::White);
        EXPECT_EQ(RecoilOf(*model), 0);
    }
}

TEST_F(ModelTest, UnknownAnimationsAndWeaponsFallBack)
{
    RoleModel* model = Make(MachineModel);
    model->PlayAnimation(RoleAction::Attack, "somersault");
    // An unknown name ends up as the attack animation named in the model's row.
    EXPECT_EQ(model->GetCurrentActionName(), model->ModelRef()->AttackAnimName);
    model->DisplayEquip(15);
    model->DisplayEquip(16);
    // Equipment 16 can't be shown, and the one before it stays instead of being cleared.
    EXPECT_EQ(model->GetDisplayEquipSlotIndex(), 15);
}

TEST_F(ModelTest, AnInterfaceModelAimsFromTheOriginAndEndsItsFlashWhite)
{
    UIRoleModel* model = Make<UIRoleModel>(MachineModel);
    model->SetPos({50, 50, 0});
    model->SetFaceDirection({1, 0, 0});
    // Level with respect to the origin. Measured from the model's place at (50, 50), the target
    // would lie below and to the left, and the share would not be 0.5.
    model->StopAim(nullptr, {1, 0});
    EXPECT_NEAR(AimOf(*model), 0.5f, 1e-5f);
    model->PlayDamageAction();
    RunFor(0.3);
    EXPECT_EQ(ArmatureOf(*model).GetColor(), Engine::Color::White);
}

TEST_F(ModelTest, AFrameModelHasItsClipsAndAHitBoxFromTheStart)
{
    const RoleModel* model = Make(SlimeModel);
    // Checked before any frame has run: the hit box must not wait for the first picture.
    EXPECT_GT(model->GetBounds().size.y, 2);

    const auto clip = AnimationManager::GetClip(
        AnimationManager::NumberedName(model->ModelRef()->Name, model->ModelRef()->DieAnimName));
    ASSERT_TRUE(clip);
    const Engine::SpriteRenderer* picture = model->GetComponent<Engine::SpriteRenderer>();
    int ends = 0;
    model->GetComponent<SpriteAnimation>()->Play(clip, 0, 1, [&](FrameAnimation&) { ++ends; });
    // Play shows the first frame within the call. Later the last frame stays on, and the callback
    // isn't repeated while time goes on.
    EXPECT_EQ(picture->GetSprite(), clip->Frame.front());
    RunFor(0.1);
    EXPECT_EQ(picture->GetSprite(), clip->Frame.at(1));
    RunFor(5);
    EXPECT_EQ(picture->GetSprite(), clip->Frame.back());
    EXPECT_EQ(ends, 1);
}

TEST_F(ModelTest, FrameModelsThatShareClipNamesEachShowTheirOwnAtlas)
{
    constexpr int FirstId = 901;
    // The sprites of the two models differ in size, so the width shown tells whose atlas a picture
    // came from.
    const int sides[] = {20, 40};
    for (int i = 0; i < 2; ++i)
        AddFrameModel(FirstId + i, Engine::Format("frames{0}", i), sides[i]);
    RoleModel* models[] = {Make(FirstId), Make(FirstId + 1)};
    const auto shownSide = [&](int i) {
        return models[i]->GetComponent<Engine::SpriteRenderer>()->GetSprite()->Size().x;
    };
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(shownSide(i), float(sides[i]));
    // Both play a clip with the same name, where a lookup by that name alone would give them the
    // same pictures.
    for (RoleModel* model : models)
        model->PlayDiedAnimation("die");
    RunFor(1);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(shownSide(i), float(sides[i]));
}

TEST_F(ModelTest, ABarShrinksToTheLeftAndHidesOnTime)
{
    auto* bar = static_cast<SpriteHPBar*>(Make(MachineModel)->CreateHPBar("HpBar2", false));
    const Engine::SpriteRenderer* fill = bar->GetTransform()->Find("fill")->GetComponent<Engine::SpriteRenderer>();
    const Engine::Bounds full = fill->GetBounds();
    bar->ShowHp(25, 100);
    // 25 of 100 leaves a quarter of the width, and the left edge must stay, so the fill has to
    // move as well as shrink.
    EXPECT_NEAR(fill->GetBounds().Min().x, full.Min().x, 1e-5f);
    EXPECT_NEAR(fill->GetBounds().size.x, full.size.x / 4, 1e-5f);

    bar->ShowDuration(2);
    RunFor(1.9);
    EXPECT_TRUE(bar->Visible());
    RunFor(0.2);
    EXPECT_FALSE(bar->Visible());
    // A negative duration means no limit.
    bar->ShowDuration(-1);
    RunFor(5);
    EXPECT_TRUE(bar->Visible());
}

TEST_F(ModelTest, TheMachinesBarIsBackToItsOwnSizeWhenItStopsFlashing)
{
    auto* bar = static_cast<SpriteHPBar*>(Make(MachineModel)->CreateHPBar("HpBar1", false));
    const Engine::SpriteRenderer* fill = bar->GetTransform()->Find("fill")->GetComponent<Engine::SpriteRenderer>();
    const Vector3 own = bar->GetTransform()->LocalScale();
    const Vector3 width = fill->GetBounds().size;
    // Flashing twice would reveal a size that was remembered in the middle of a swing and crept
    // up.
    for (int flash = 0; flash < 2; ++flash) {
        bar->SetIsFlash(true);
        RunFor(0.25); // near the top of a swing, which lasts half a second
        EXPECT_TRUE(bar->IsFlash());
        EXPECT_GT(fill->GetBounds().size.x, width.x * 1.03f);
        bar->SetIsFlash(false);
        EXPECT_FALSE(bar->IsFlash());
        // The size is restored inside the call, and the second that follows shows that no swing is
        // still running.
        EXPECT_EQ(bar->GetTransform()->LocalScale(), own);
        RunFor(1);
        EXPECT_NEAR(fill->GetBounds().size.x, width.x, 1e-5f);
    }
}

TEST_F(ModelTest, TheBoxBarCallsBackOnceWhenItIsFull)
{
    SpriteOpenBox* bar = Make(MachineModel)->CreateOpenBox("TaskBox");
    int calls = 0;
    bar->OpenBox(3, [&](SpriteOpenBox&) { ++calls; });
    // Half of the three seconds. The next five go well past the end, so a repeated callback would
    // be counted.
    RunFor(1.5);
    EXPECT_NEAR(bar->Progress(), 0.5f, 1e-3f);
    RunFor(5);
    EXPECT_EQ(calls, 1);
}
