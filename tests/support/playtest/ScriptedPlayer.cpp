/*
 * Plays the game as a user would: it finds a control by its screen and path, checks that a pointer
 * can hit it, clicks, and lets frames run so that the game can answer. Most deeds return to the
 * battle first, open the screen they need from there, and report whether they got through. Waiting
 * runs frames through the step callback, which may throw to end the session, so a deed can be cut
 * short at any wait. The path strings must match the layout of the game's screens.
 */
#include "support/playtest/ScriptedPlayer.h"

#include "engine/Runtime.h"
#include "engine/backend/Screen.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Selectable.h"
#include "engine/core/Time.h"
#include "engine/core/text/Format.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "player/MainPlayer.h"
#include "ui/GuiCanvas.h"
#include "ui/SheetManager.h"

using namespace Client;
using Engine::Transform;

namespace {

// From one tap to the next; enough for a screen to slide in.
constexpr double ReactionSeconds = 0.35;
// Shorter than the pause after other taps, as a blow in the battle has no screen to wait for.
constexpr double HammerSeconds = 0.15;
constexpr double LongestVideoSeconds = 10;
constexpr double LongestSpinSeconds = 6;
// A queue of tutorial steps takes the longest to get out of.
constexpr double EscapeSeconds = 90;

// The control that leaves each screen, the topmost screen first.
constexpr std::pair<SheetType, std::string_view> WaysOut[] = {{SheetType::Prompt, "Panel/cancel"},
                                                              {SheetType::ShowAward, "window/confirm"},
                                                              {SheetType::DungeonHint, "Panel/close"},
                                                              {SheetType::Offline, "Panel/btn1"},
                                                              {SheetType::Task, "Everyday/Everyday_CloseBtn"},
                                                              {SheetType::Turntable, "panel/closeBtn"},
                                                              {SheetType::Inlay, "CloseBtn"},
                                                              {SheetType::Rankings, "closebtn"},
                                                              {SheetType::Statistics, "Panel/closebtn"},
                                                              {SheetType::Challenge, ""},
                                                              {SheetType::Equip, ""}};

// Without a world camera, canvas positions are already screen positions.
Vector2 OnScreen(Vector3 canvasPosition)
{
    const Engine::Camera* camera = Gui::GuiCanvas::WorldCamera();
    return camera ? camera->WorldToScreenPoint(canvasPosition) : canvasPosition;
}

// The topmost hit must be the main window itself, not one of its children, so a button lying over
// the battle does not count.
bool IsBattleAt(Vector2 screenPoint)
{
    const Engine::Graphic* hit = Engine::EventSystem::Raycast(screenPoint);
    return hit && hit->GetTransform() == ScriptedPlayer::Find(SheetType::Main, "");
}

// In the sky, clear of the death screen and the dialogue.
Vector2 BlankPoint()
{
    return Engine::Screen::Size() * Vector2(0.8f, 0.5f);
}

} // namespace

bool ScriptedPlayer::IsOpen(SheetType screen)
{
    return SheetManager::FindSheet(screen) != nullptr;
}

// An empty path means the window itself, which WaysOut uses for screens that are left by a tap on
// it. Gives null when the screen is not open.
Transform* ScriptedPlayer::Find(SheetType screen, std::string_view path)
{
    ISheet* sheet = SheetManager::FindSheet(screen);
    Transform* window = sheet ? sheet->GetControl()->Window() : nullptr;
    return window && !path.empty() ? window->Find(path) : window;
}

// The video is looked for among the roots of the scene, not the open sheets, and an inactive one
// does not count.
bool ScriptedPlayer::IsVideoPlaying()
{
    return std::ranges::any_of(Engine::Scene::Roots(), [](const Transform* root) {
        return root->GetSceneObject()->ActiveSelf() && root->GetSceneObject()->Name() == "AdVideo";
    });
}

// The stage and revival screens may stay open, so a dead machine still counts as in battle. The
// hit test on the quit button catches whatever covers the view without being a sheet.
bool ScriptedPlayer::IsBattleInView()
{
    const auto isInTheWay = [](const ISheet* sheet) {
        const SheetType type = sheet->GetSheetType();
        return type != SheetType::Main && type != SheetType::Stage && type != SheetType::Relive;
    };
    return std::ranges::none_of(SheetManager::OpenSheets(), isInTheWay) &&
           PointerDriver::CanHit(Find(SheetType::Main, "setting/quit"));
}

Vector2 ScriptedPlayer::ScreenPointOf(const Role& role)
{
    return OnScreen(Gui::GuiCanvas::WorldToScreenPoint(role.GetCenterPos()));
}

// The condition is tested before the time, so success in the last frame counts, and a condition
// that already holds runs no frame.
bool ScriptedPlayer::WaitUntil(const std::function<bool()>& isDone, double limitSeconds)
{
    for (const double end = Engine::Time::RealNow() + limitSeconds; !isDone(); m_Step())
        if (Engine::Time::RealNow() >= end)
            return false;
    return true;
}

bool ScriptedPlayer::Tap(const Transform* element)
{
    // Elements without a widget may be tapped too; only a disabled widget is refused. True means
    // that the click was made, not that the game obeyed, so callers check the effect themselves.
    const auto* widget = element ? element->GetComponent<Engine::Selectable>() : nullptr;
    if (!PointerDriver::CanHit(element) || (widget && !widget->Interactable()))
        return false;
    m_Hand.Click(element);
    Wait(ReactionSeconds);
    return true;
}

bool ScriptedPlayer::TapBattle(Vector2 screenPoint)
{
    // Refused when something lies over the point, as the click would press that instead.
    if (!IsBattleAt(screenPoint))
        return false;
    m_Hand.Click(screenPoint);
    Wait(HammerSeconds);
    return true;
}

bool ScriptedPlayer::ReturnToBattle()
{
    // Runs no frame if the battle is already in view. The limit is tested between attempts, so the
    // last one may overrun it.
    for (const double end = Engine::Time::RealNow() + EscapeSeconds; !IsBattleInView(); LeaveTopScreen())
        if (Engine::Time::RealNow() >= end)
            return false;
    return true;
}

void ScriptedPlayer::LeaveTopScreen()
{
    // A video is waited out before any control is tried; one that outlasts its limit falls through
    // to the taps below.
    if (WatchVideo())
        return;
    for (const auto& [screen, control] : WaysOut) {
        // Under the tutorial's mask only a prompt or an award may be closed; the rest is part of the lesson.
        const bool isLesson = IsOpen(SheetType::Guide) && screen != SheetType::Prompt && screen != SheetType::ShowAward;
        if (!isLesson && Tap(screen, control))
            return;
    }
    if (IsOpen(SheetType::Guide))
        FollowTutorial();
    else
        m_Hand.Click(BlankPoint()); // folds an open list away
    // Tap waits by itself, the plain clicks above do not. Running frames here also lets the time
    // limit of ReturnToBattle pass when nothing could be clicked.
    Wait(ReactionSeconds);
}

void ScriptedPlayer::FollowTutorial()
{
    // Clicks the place that the ring marks, because the control beneath it is not known here.
    if (const Transform* ring = Find(SheetType::Guide, "Mask/Scene_tishianniu"))
        m_Hand.Click(OnScreen(ring->Position()));
}

bool ScriptedPlayer::WatchVideo()
{
    // False both when no video is playing and when it does not end in time, so a caller that needs
    // a video can take either as failure.
    return IsVideoPlaying() && WaitUntil([] { return !IsVideoPlaying(); }, LongestVideoSeconds);
}

bool ScriptedPlayer::Open(SheetType screen, std::string_view button)
{
    // Checked again after the tap, which does not tell whether the screen really opened.
    return IsOpen(screen) || (ReturnToBattle() && Tap(SheetType::Main, button) && IsOpen(screen));
}

bool ScriptedPlayer::BuyUpgrade(Upgrade upgrade, double holdSeconds)
{
    const int tab = upgrade == Upgrade::Armour ? 1 : 2;
    const std::string path = Engine::Format("upgrade/group{0}/Button", tab);
    // Looked up anew at each use, since changing the tab runs frames that may alter the window.
    const auto button = [&] { return Find(SheetType::Main, path); };
    if (!PointerDriver::CanHit(button()))
        Tap(SheetType::Main, Engine::Format("upgrade/Check{0}", tab));
    if (holdSeconds <= 0)
        return Tap(button());
    // Holding bypasses Tap and so needs its own hit test.
    if (!PointerDriver::CanHit(button()))
        return false;
    m_Hand.Hold(button(), holdSeconds);
    Wait(ReactionSeconds);
    return true;
}

bool ScriptedPlayer::SelectAmmunition(WeaponKind kind)
{
    // The buttons carry the number of the weapon kind, so the values of the enum must match the
    // layout. Success is judged by the weapon in hand.
    return ReturnToBattle() && Tap(SheetType::Main, Engine::Format("work/bb{0}", kind)) &&
           MainPlayer::Instance()->CurrentWeaponKind() == kind;
}

bool ScriptedPlayer::ClaimMission(Offer offer)
{
    if (!Open(SheetType::Task, "mission/item/btn"))
        return false;
    if (offer == Offer::Free)
        return Tap(SheetType::Task, "Everyday/blue/blue_Button");
    // This box counts as claimed only if a video was seen to its end.
    return Tap(SheetType::Task, "Everyday/yellow/yellow_Button") && WatchVideo();
}

bool ScriptedPlayer::SpinWheel(Offer offer)
{
    // The order matters: the award appears after the video and the spin. It is left open for the
    // next ReturnToBattle to close.
    return Open(SheetType::Turntable, "TurntableButton") &&
           Tap(SheetType::Turntable, offer == Offer::Free ? "panel/freeBtn" : "panel/AdvBtn") &&
           (offer == Offer::Free || WatchVideo()) &&
           WaitUntil([] { return IsOpen(SheetType::ShowAward); }, LongestSpinSeconds);
}

bool ScriptedPlayer::EnterChallenge()
{
    // The change of battlefield, not the tap, proves the entry.
    return Open(SheetType::Challenge, "ChallengeButton") && Tap(SheetType::Challenge, "Panel/Button") &&
           MainPlayer::Instance()->GetBattleField() == BattleField::Dungeon;
}

bool ScriptedPlayer::Revive(Offer offer)
{
    // The button is free once the countdown is over, and asks for a video until then.
    const auto isCountdownOver = [] {
        const Transform* countdown = Find(SheetType::Relive, "Panel/CountDown");
        return !countdown || countdown->GetComponent<Engine::Text>()->GetText() == "0";
    };
    // The result is ignored: the tap below shows whether the button can be used. With a video
    // there is no need to wait.
    if (offer == Offer::Free)
        WaitUntil(isCountdownOver, EscapeSeconds);
    if (!ReturnToBattle() || !Tap(SheetType::Relive, "Panel/ReliveBtn"))
        return false;
    // Also ignored, since the countdown may have run out and made the button free; the closed
    // screen is the proof.
    WatchVideo();
    return WaitUntil([] { return !IsOpen(SheetType::Relive); }, ReactionSeconds);
}

// Nothing here opens the offline screen, so this works only while the game is showing it.
bool ScriptedPlayer::TakeOfflineSupplies(Offer offer)
{
    if (offer == Offer::Free)
        return Tap(SheetType::Offline, "Panel/btn1");
    return Tap(SheetType::Offline, "Panel/btn2") && WatchVideo();
}

bool ScriptedPlayer::Rename(const std::string& name)
{
    // The field is tapped first to receive the text that is typed next.
    if (!Open(SheetType::Rankings, "setting/rank") || !Tap(SheetType::Rankings, "InputField"))
        return false;
    Engine::Input::InjectText(name);
    // Lets the typed text arrive before it is confirmed.
    Wait(ReactionSeconds);
    return Tap(SheetType::Rankings, "confirm");
}

bool ScriptedPlayer::Quit()
{
    if (!ReturnToBattle() || !Tap(SheetType::Main, "setting/quit"))
        return false;
    const Transform* confirm = Find(SheetType::Prompt, "Panel/confirm");
    // Tested by hand because Tap would wait after its click, and in a playtest a step after
    // quitting throws.
    if (!PointerDriver::CanHit(confirm))
        return false;
    // No pause after this click: its frame is the last.
    m_Hand.Click(confirm);
    return Engine::Application::IsQuitting();
}
