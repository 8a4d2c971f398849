/*
 * Plays by chance: each turn rolls one whim from a weighted table and runs it on whatever the
 * screen shows. The choices come from one seeded generator, so the order in which numbers are
 * drawn matters for repeating a run. The mouse, the finger, the scripted player and the eager
 * style share one step callback and thus one game. The finger may stay down between turns; playing
 * well and finding the way out lift it first. A whim that wants something of the caller leaves it
 * in m_Request.
 */
#include "support/playtest/MonkeyStyle.h"

#include "engine/Runtime.h"
#include "engine/backend/Screen.h"
#include "engine/canvas/widgets/Selectable.h"
#include "engine/scene/Scene.h"
#include "ui/SheetManager.h"

using namespace Engine;

namespace {

// Far shorter than a playtest's frame of a thirtieth of a second, so waiting for it asks for no
// more than one step.
constexpr double OneFrame = 0.001;

std::vector<const Selectable*> ShownWidgets(const Transform& root)
{
    const auto widgets = root.GetSceneObject()->GetComponentsInChildren<Selectable>();
    return {widgets.begin(), widgets.end()};
}

} // namespace

MonkeyStyle::MonkeyStyle(const std::function<void()>& step, std::uint64_t seed)
    : m_Random(seed), m_Mouse(step), m_Finger(step, 1), m_Player(step), m_Eager(step)
{}

PlayStyle::Request MonkeyStyle::TakeTurn()
{
    // Each with its chances in a thousand.
    static constexpr std::pair<void (MonkeyStyle::*)(), int> Whims[] = {
        {&MonkeyStyle::Click, 440},     {&MonkeyStyle::ClickTwice, 60},  {&MonkeyStyle::Hold, 40},
        {&MonkeyStyle::Drag, 100},      {&MonkeyStyle::Scroll, 30},      {&MonkeyStyle::Type, 40},
        {&MonkeyStyle::MoveFinger, 80}, {&MonkeyStyle::ChangeWindow, 5}, {&MonkeyStyle::Rest, 40},
        {&MonkeyStyle::PlayWell, 90},   {&MonkeyStyle::OpenScreen, 40},  {&MonkeyStyle::FindWayOut, 33},
        {&MonkeyStyle::Restart, 2}};

    // Cleared first, or the request of an earlier turn would be returned again.
    m_Request = Request::None;
    int roll = Below(1000);
    // The chances are taken off the roll until it falls below zero: 510 becomes 70, 10, then -30,
    // which picks Hold. They must add up to 1000, or a high roll would find no entry and the end
    // would be dereferenced.
    const auto whim = std::ranges::find_if(Whims, [&](const auto& entry) { return (roll -= entry.second) < 0; });
    (this->*whim->first)();
    return m_Request;
}

void MonkeyStyle::Click()
{
    m_Mouse.Click(PickPoint());
    m_Mouse.Wait(Between(0, 0.5f));
}

// All within one frame, as after a hitch.
void MonkeyStyle::ClickTwice()
{
    const Vector2 first = PickPoint();
    Input::InjectClick(first);
    // Aimed before a frame has run, so it can land on a control that the first click is about to
    // close.
    Input::InjectClick(Below(2) ? first : PickPoint());
    m_Mouse.Wait(OneFrame);
}

void MonkeyStyle::Hold()
{
    m_Mouse.Hold(PickPoint(), Between(0.1f, 2));
}

void MonkeyStyle::Drag()
{
    m_Mouse.Press(PickPoint());
    m_Mouse.Wait(Between(0, 0.7f));
    for (int legs = 1 + Below(2); legs > 0; --legs) {
        const Vector2 point = PickPoint();
        m_Mouse.MoveTo(point, 1 + Below(8));
        // One leg in five also moves the finger, so that two pointers act during the same drag.
        if (Below(5) == 0)
            MoveFinger();
    }
    m_Mouse.Release();
}

void MonkeyStyle::Scroll()
{
    // Picked in its own statement: the order in which arguments are evaluated is not fixed, and
    // both draw from the generator.
    const Vector2 point = PickPoint();
    m_Mouse.Wheel(point, Between(-8, 8));
}

void MonkeyStyle::Type()
{
    static constexpr const char* Texts[] = {"a", "Wren 7", "<color=#f00>", "</b>{0}", "钢铁", "\t|\n", "🦂"};
    if (Below(2)) {
        Input::InjectText(Texts[Below(std::size(Texts))]);
    } else {
        // Below excludes its bound, so the added one lets X itself be drawn.
        const auto key = static_cast<Key>(Below(static_cast<int>(Key::X) + 1));
        // Two independent bits: 0 sets neither modifier, 3 sets both.
        const int modifiers = Below(4);
        Input::InjectKey(key, modifiers & 1, modifiers & 2);
    }
    m_Mouse.Wait(OneFrame);
}

// The finger stays where it is, pressing or dragging, while other things happen.
void MonkeyStyle::MoveFinger()
{
    // A finger that is up is pressed; one that is down moves on one time in three and is lifted
    // otherwise.
    if (!std::exchange(m_IsFingerDown, true)) {
        m_Finger.Press(PickPoint());
        m_Finger.Wait(Between(0, 0.5f));
    } else if (Below(3) == 0) {
        m_Finger.MoveTo(PickPoint());
    } else {
        LiftFinger();
    }
}

void MonkeyStyle::ChangeWindow()
{
    static constexpr std::pair<int, int> Sizes[] = {{1334, 750}, {1920, 1080}, {1024, 768}, {640, 900}};
    const auto [width, height] = Sizes[Below(std::size(Sizes))];
    Screen::SetSize(width, height);
    Application::SetHidden(Below(2));
    m_Mouse.Wait(Between(0.1f, 2));
    // Shown again whatever was rolled, as no other whim would do it.
    Application::SetHidden(false);
}

void MonkeyStyle::Rest()
{
    m_Mouse.Wait(Between(0.5f, 6));
}

void MonkeyStyle::PlayWell()
{
    LiftFinger();
    // Stops at the first request, which a further turn would overwrite.
    for (int turns = 1 + Below(4); turns > 0 && m_Request == Request::None; --turns)
        m_Request = m_Eager.TakeTurn();
}

// The weapon list takes two clicks in a row, which chance seldom makes.
void MonkeyStyle::OpenScreen()
{
    using Client::SheetType;
    static constexpr const char* Buttons[] = {"work/WeaponButton", "work/ArmorButton", "work/ChipButton",
                                              "TurntableButton",   "ChallengeButton",  "setting/rank"};
    m_Player.Tap(SheetType::Main, "work/bb" + std::to_string(1 + Below(4)));
    m_Player.Tap(SheetType::Main, Buttons[Below(std::size(Buttons))]);
    m_Mouse.Wait(OneFrame);
}

void MonkeyStyle::FindWayOut()
{
    LiftFinger();
    // A failure here becomes a stall in the playtest's result.
    if (!m_Player.ReturnToBattle())
        m_Request = Request::Rescue;
    m_Mouse.Wait(OneFrame);
}

// Does nothing when the finger is already up, so callers need not check.
void MonkeyStyle::LiftFinger()
{
    if (std::exchange(m_IsFingerDown, false))
        m_Finger.Release();
}

void MonkeyStyle::Restart()
{
    m_Request = Request::Restart;
}

Vector2 MonkeyStyle::PickPoint()
{
    std::vector<const Selectable*> widgets;
    // Six times in ten the topmost screen, twice the whole scene; the other two leave the list
    // empty and fall through to a plain point.
    if (const int choice = Below(10); choice < 6) {
        widgets = ShownWidgets(*Client::SheetManager::OpenSheets().back()->GetControl()->Window());
    } else if (choice < 8) {
        for (const Transform* root : Scene::Roots())
            std::ranges::copy(ShownWidgets(*root), std::back_inserter(widgets));
    }
    // Quitting is left to plain chance, or no run would last a minute.
    std::erase_if(widgets, [](const Selectable* widget) { return widget->GetSceneObject()->Name() == "quit"; });

    constexpr int Tries = 6;
    // The list must not be empty here, as Below would divide by zero. After six controls that
    // cannot be hit, a plain point is used.
    for (int i = 0; i < Tries && !widgets.empty(); ++i)
        if (const Selectable* widget = widgets[Below(widgets.size())]; PointerDriver::CanHit(widget))
            return PointerDriver::PointOn(widget);
    // Separate statements keep the order of the draws. On a width of 1000 the point lies between
    // -20 and 1020.
    const float x = Between(-0.02f, 1.02f);
    const float y = Between(-0.02f, 1.02f);
    return Screen::Size() * Vector2(x, y);
}

float MonkeyStyle::Between(float least, float most)
{
    // The upper end is not quite reached: from 0 to 0.5 the largest result is 0.49995.
    constexpr int Steps = 10'000;
    return least + (most - least) * static_cast<float>(Below(Steps)) / Steps;
}
