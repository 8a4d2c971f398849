/*
 * Checks three kinds of passing message by showing them, letting game time run and reading the
 * scene. Labels come from an object pool and go back to it, banners share three fixed slots, and
 * queued lines enter the canvas one at a time. The expected values belong to given moments, so the
 * length of each run matters.
 */
#include "framework/pools/ObjectPoolManager.h"
#include "support/GameTest.h"
#include "ui/GuiCanvas.h"
#include "ui/hints/HintTextManager.h"
#include "ui/hints/ScrollHintText.h"
#include "ui/hints/TextManager.h"

using namespace Framework;
using Engine::SceneObject;
using Gui::GuiCanvas;

namespace {

class Hints : public GameTest {
protected:
    void SetUp() override { LoadDataAndScene(); }

    static ScrollHintText& Banner(int slot)
    {
        return *SceneObject::Find("ScrollHintText/" + std::to_string(slot))->GetComponent<ScrollHintText>();
    }

    // The texts are joined in slot order, so with one letter per banner a single string shows who
    // sits where.
    static std::string Banners() { return Banner(0).GetText() + Banner(1).GetText() + Banner(2).GetText(); }

    static std::vector<Engine::Text*> TextsUnder(const Engine::Transform* parent)
    {
        return parent->GetSceneObject()->GetComponentsInChildren<Engine::Text>();
    }

    const HintInfo m_Info{0.5f, 2, 0.2f, {0, 260}, 0.6f, 0.6f};
};

TEST_F(Hints, LabelsGrowRiseFadeAndAreUsedAgain)
{
    // The second round must live on the labels of the first. Had it made new ones, 22 would lie in
    // the pool at the end instead of 11, and an alpha that was not reset would fail the check at
    // the start.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 11; ++i)
            HintTextManager::ShowText({}, "-5", FontIndex::FontMonDamage, m_Info);
        const auto labels = TextsUnder(GuiCanvas::HpGroup());
        ASSERT_EQ(labels.size(), 11u);
        const auto& fade = *labels[0]->GetComponent<Engine::CanvasGroup>();
        EXPECT_EQ(fade.Alpha(), 1);

        RunFor(1.1);
        // By 1.1 s the growth and the rise have ended at their final values, while the fade is
        // about half done. At 1.55 s the labels must be back in the pool.
        EXPECT_EQ(labels[0]->GetTransform()->LocalScale().x, 2);
        EXPECT_NEAR(labels[0]->GetTransform()->LocalPosition().y, 260, 0.01f);
        EXPECT_NEAR(fade.Alpha(), 0.5f, 0.15f);
        RunFor(0.45);
        EXPECT_EQ(ObjectPoolManager::Instance().GetPool(HintTextManager::PoolName)->AvailableCount(), 11);
    }
}

TEST_F(Hints, ALabelDoesNotHangUnderAParentThatWasHidden)
{
    SceneObject* parent = GuiCanvas::HpGroup()->GetSceneObject();
    HintTextManager::ShowText({}, "before", FontIndex::Font1, m_Info);
    parent->SetActive(false);
    // One label is already showing when the parent is hidden and the other is requested while it
    // is hidden. Neither may reappear with the parent.
    HintTextManager::ShowText({}, "meanwhile", FontIndex::Font1, m_Info);
    Step();
    parent->SetActive(true);
    EXPECT_TRUE(TextsUnder(GuiCanvas::HpGroup()).empty());
}

TEST_F(Hints, BannersTakeTheFirstFreeSlotOrPushTheOldestOut)
{
    ScrollHintText::ShowText("a");
    ScrollHintText::ShowText(Engine::Color::Red, 5, "b");
    ScrollHintText::ShowText(Engine::Color::White, 2, "c");
    ScrollHintText::ShowText(Engine::Color::White, 9, "{0}", "d");
    // With three slots taken, "d" drops "a", moves "b" and "c" down one slot each and takes the
    // last. The colour moves with its text, hence the red in slot 0.
    EXPECT_EQ(Banners(), "bcd");
    EXPECT_EQ(Banner(0).GetColor(), Engine::Color::Red);
    EXPECT_NEAR(Banner(2).GetTransform()->LocalPosition().y, -228, 0.01f);

    // The numbers passed are seconds: at 4.5 "b" has half a second of its 5 left and is half
    // faded, "c" ended after 2, and "d" runs on to 9. So "e" goes into the middle slot.
    RunFor(4.5);
    EXPECT_NEAR(Banner(0).Alpha(), 0.5f, 0.05f);
    EXPECT_EQ(Banner(1).Alpha(), 0);
    ScrollHintText::ShowText("e");
    EXPECT_EQ(Banners(), "bed");
}

TEST_F(Hints, QueuedLinesLeaveTheRightEdgeOneAfterAnother)
{
    TextManager::ShowHintText("up", true);
    TextManager::ShowHintText("down", false);
    RunFor(0.15);
    // Both lines were requested together, yet the second is still waiting at this point.
    EXPECT_EQ(TextsUnder(GuiCanvas::CanvasT()).size(), 1u);

    RunFor(1);
    const auto lines = TextsUnder(GuiCanvas::CanvasT());
    ASSERT_EQ(lines.size(), 2u);
    const Engine::Rect up = lines[0]->GetRectTransform()->RectIn(*GuiCanvas::CanvasT());
    const Engine::Rect down = lines[1]->GetRectTransform()->RectIn(*GuiCanvas::CanvasT());
    EXPECT_EQ(lines[0]->GetText(), "up");
    // The canvas is 1334 wide with its origin in the middle, so 667 is its right edge. The flag
    // passed with each text selects the upper or the lower height.
    EXPECT_NEAR(lines[0]->GetTransform()->Parent()->LocalPosition().x, 667, 0.01f);
    EXPECT_NEAR(up.Center().y, 280, 0.01f);
    EXPECT_NEAR(down.Center().y, -240, 0.01f);
}

} // namespace
