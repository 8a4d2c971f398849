/*
 * Checks three building blocks of the screens by calling them directly: the crossing of two lines,
 * a list of keyed rows and a health bar that follows a model. The line cases are plain geometry
 * and run without the game, while the other two launch it first, because they attach to real
 * interface objects.
 */
#include "framework/Global.h"
#include "player/MainPlayer.h"
#include "support/ScreenTest.h"
#include "ui/GuiCanvas.h"
#include "ui/screens/dialogs/SheetShowAward.h"
#include "ui/screens/parts/GuiHPBar.h"
#include "ui/screens/parts/GuiLine.h"
#include "world/models/RoleModel.h"

using namespace Client;

namespace {

using ScreenParts = ScreenTest;

TEST(GuiLine, TellsCrossingFromTouchingFromApart)
{
    // The diagonals of a square of side 2 cross at (1, 1). An end that lies on the other line
    // counts as touching, and so does an overlap on one axis: 0 to 4 and 3 to 9 share 3 to 4 and
    // report 3. Parallel lines and separate pieces of one axis are apart.
    const struct {
        GuiLine first, second;
        int result;
        Vector2 point;
    } cases[] = {{{{0, 0}, {2, 2}, false}, {{0, 2}, {2, 0}, false}, GuiLine::Crossing, {1, 1}},
                 {{{0, 0}, {2, 0}, false}, {{1, 0}, {1, 5}, false}, GuiLine::Touching, {1, 0}},
                 {{{0, 0}, {4, 0}, false}, {{3, 0}, {9, 0}, false}, GuiLine::Touching, {3, 0}},
                 {{{1, 0}, {2, 0}, false}, {{3, 0}, {9, 0}, false}, GuiLine::Apart, {0, 0}},
                 {{{0, 1}, {2, 1}, false}, {{0, 2}, {2, 2}, false}, GuiLine::Apart, {0, 0}}};
    for (const auto& [first, second, result, point] : cases) {
        // Starts away from all the expected points, so the (0, 0) of lines apart shows that
        // CalcCross writes a point even then.
        Vector2 found(-1);
        EXPECT_EQ(first.CalcCross(second, found), result);
        EXPECT_EQ(found, point);
    }
}

TEST_F(ScreenParts, AListForgetsARowAtOnceAndKeepsItsPattern)
{
    LaunchAtPeace();
    const auto list = Gui::GuiControl::CreateWindow<GuiViewGroup>(SheetShowAward::OpenSheet()->FindChild("window"));
    const auto keys = [&] {
        std::string names;
        list->ForEach([&](Engine::Transform* row) { names += row->Name(); });
        return names;
    };
    for (const int key : {1, 2, 3})
        list->CreateItem(key);
    EXPECT_TRUE(list->DeleteItem(2));
    EXPECT_FALSE(list->DeleteItem(2));
    // No frame has passed since the deletion, so the row is forgotten at once. The newest row
    // comes first, which turns 1 and 3 into 31.
    EXPECT_EQ(keys(), "31");

    list->ClearItems();
    Step();
    // A row made after the clearing, with a frame in between, shows that the pattern for new rows
    // was not cleared along with them.
    const Engine::SceneObject* row = list->CreateItem(3);
    EXPECT_EQ(list->GetItem(3), row);
    EXPECT_EQ(keys(), "3");
}

TEST_F(ScreenParts, ACanvasBarFollowsItsModel)
{
    LaunchAtPeace();
    RoleModel* model = Machine().GetRoleModel();
    const auto bar = Gui::GuiControl::CreateWindow<GuiHPBar>(
        Global::CreateUI("game_quorra/ui/temp.vbund", "HpBar1", Gui::GuiCanvas::HpGroup())->GetTransform());
    bar->SetFollow(model, {0, 0});
    const float feet = bar->UIPos().y;
    bar->SetFollow(model, {0, 2});
    // Raising the offset by 2 world units lifts the bar by 100 canvas units, which is 50 for each
    // unit.
    EXPECT_NEAR(bar->UIPos().y - feet, 100, 0.1f);

    const float before = bar->UIPos().x;
    model->GetTransform()->SetPosition(model->GetTransform()->Position() + Vector3(0.2f, 0, 0));
    // One frame is enough for the bar to move with its model, without another SetFollow.
    Step();
    EXPECT_GT(bar->UIPos().x, before);

    // Health below zero is drawn as an empty bar, and a maximum of zero as a full one, so neither
    // a negative fill nor a division by zero reaches the image.
    bar->ShowHp(-5, 100);
    EXPECT_EQ(FillAt("HpGroup/HpBar1/thumb"), 0);
    bar->ShowHp(50, 0);
    EXPECT_EQ(FillAt("HpGroup/HpBar1/thumb"), 1);
}

} // namespace
