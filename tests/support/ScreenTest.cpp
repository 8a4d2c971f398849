/*
 * Launches the game into a quiet state and reads or works its screens by paths below the canvas.
 * Lookups go through `Element`; the readers of texts and fills then demand a component and throw
 * when it is missing. Clicks pass through the pointer driver, so a covered element cannot be
 * clicked. The helpers need a launched game, because they use its canvas and its player instance.
 */
#include "support/ScreenTest.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "player/MainPlayer.h"
#include "ui/GuiCanvas.h"
#include "ui/hints/ScrollHintText.h"

#include <algorithm>
#include <stdexcept>

using namespace Client;

namespace {

// A missing element and a missing component fail alike; the path is used only in the message.
template <class T>
T& ComponentAt(const Engine::Transform* element, const std::string& path)
{
    T* component = element ? element->GetComponent<T>() : nullptr;
    if (!component)
        throw std::runtime_error("nothing of that kind at " + path);
    return *component;
}

} // namespace

void ScreenTest::LaunchAtPeace()
{
    // The monsters wait for the end of the dialogue.
    ReplaceTable("world_view.txt", "1 Hale 1 commander 0 Wait. 0 1000000");
    Launch();
    // A failed assertion leaves only this function, so the calling test goes on unless it checks
    // for the failure.
    ASSERT_TRUE(RunUntil([] { return Machine().IsValid(); }));
    // The dialogue is hidden, not finished, so the monsters go on waiting.
    Element("mainsheet/Dialog")->GetSceneObject()->SetActive(false);
}

void ScreenTest::SkipTutorial()
{
    // `MaxValue` is the bound of the loop and is not finished itself.
    for (int type = 0; type < static_cast<int>(GuideType::MaxValue); ++type)
        Machine().GetGuide().FinishGuide(static_cast<GuideType>(type));
}

void ScreenTest::UnlockEverything()
{
    // `Execute` gets one number whatever the row's condition is, so the larger column is passed: a
    // stage count of 5 beside a monster id of 0 gives 5.
    for (const UnlockFunctionReference* row : UnlockFunctionReference::Values())
        Machine().GetUnlockFunction().Execute(row->GetUnlockMode(),
                                              std::max(row->FinishStageCount, row->KillMonsterId));
}

MainPlayer& ScreenTest::Machine()
{
    return *MainPlayer::Instance();
}

Engine::Transform* ScreenTest::Element(const std::string& path)
{
    return Gui::GuiCanvas::CanvasT()->Find(path);
}

bool ScreenTest::IsShown(const std::string& path)
{
    const Engine::Transform* element = Element(path);
    return element && element->GetSceneObject()->ActiveInHierarchy();
}

std::string ScreenTest::TextAt(const std::string& path)
{
    return ComponentAt<Engine::Text>(Element(path), path).GetText();
}

float ScreenTest::FillAt(const std::string& path)
{
    return ComponentAt<Engine::Image>(Element(path), path).FillAmount();
}

void ScreenTest::Click(const std::string& path)
{
    // The element is looked up below the canvas here and handed over as a component; a bare path
    // would go to `SceneObject::Find` instead.
    m_Hand.Click(&ComponentAt<Engine::RectTransform>(Element(path), path));
}

bool ScreenTest::HasBanner(const std::string& text)
{
    const auto banners =
        Gui::GuiCanvas::CanvasT()->GetSceneObject()->GetComponentsInChildren<Framework::ScrollHintText>();
    // A banner whose fade-out duration is zero counts as not showing, even if it still holds the
    // text.
    return std::ranges::any_of(banners, [&](const Framework::ScrollHintText* banner) {
        return banner->GetFadeOutDuration() > 0 && banner->GetText().find(text) != std::string::npos;
    });
}

void ScreenTest::ExpectTextsFit(const std::string& path)
{
    // This also guards the lookup below, which would otherwise go through a null element.
    ASSERT_TRUE(IsShown(path)) << path;
    const Engine::Rect canvas = Gui::GuiCanvas::RectTransform()->WorldRect();
    for (Engine::Text* text : Element(path)->GetSceneObject()->GetComponentsInChildren<Engine::Text>()) {
        const Engine::Rect box = text->GetRectTransform()->WorldRect();
        // This names the text in a failure and also tells, by its path, whether the text lies in a
        // scrolled list, which is excused from the canvas check.
        const std::string place = text->GetTransform()->Path() + ": " + text->GetText();
        EXPECT_FALSE(text->Overflows()) << place;
        // A row of a list may well be scrolled out of sight.
        if (place.find("/Viewport/") == std::string::npos)
            EXPECT_TRUE(canvas.Contains(box.Min()) && canvas.Contains(box.Max())) << place;
    }
}
