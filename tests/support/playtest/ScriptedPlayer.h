#pragma once

#include "framework/enums/ItemEnums.h"
#include "support/PointerDriver.h"
#include "ui/ISheet.h"

#include <functional>
#include <string>
#include <string_view>

namespace Client {
class ClientEquip;
class ClientItem;
class Role;
} // namespace Client

// Someone who knows the screens. It may look at the game's state, but changes it only by pointing at what can be seen,
// and by typing. Every deed runs the frames that it takes, at a person's pace, while the battle goes on; so a death,
// a prompt or a tutorial step may get in its way, and it then gives false.
class ScriptedPlayer {
public:
    using SheetType = Client::SheetType;
    enum class Upgrade { Armour, Attack };
    enum class Offer { Free, ForVideo };

    // `step` runs one frame.
    explicit ScriptedPlayer(std::function<void()> step) : m_Step(step), m_Hand(std::move(step)) {}

    // ---- Looking

    static bool IsOpen(SheetType screen);
    // An element of an open screen, or null.
    static Engine::Transform* Find(SheetType screen, std::string_view path);
    static bool IsVideoPlaying();
    // Nothing but the death screen lies over the main screen.
    static bool IsBattleInView();
    static Vector2 ScreenPointOf(const Client::Role& role);

    // ---- Getting about: ScriptedPlayer.cpp

    void Wait(double seconds) { m_Hand.Wait(seconds); }
    bool WaitUntil(const std::function<bool()>& isDone, double limitSeconds);
    // False when it is covered, hidden or switched off.
    bool Tap(SheetType screen, std::string_view path) { return Tap(Find(screen, path)); }
    bool Tap(const Engine::Transform* element);
    // Strikes with the hammer and, outside the automatic mode, picks a target. False when a control is in the way.
    bool TapBattle(Vector2 screenPoint);
    // Sees videos out, follows the tutorial, takes what is offered and closes the rest. False: there is no way out.
    bool ReturnToBattle();

    // Without `holdSeconds` it taps once.
    bool BuyUpgrade(Upgrade upgrade, double holdSeconds = 0);
    bool SelectAmmunition(Client::WeaponKind kind);
    bool SwitchFightMode() { return Tap(SheetType::Main, "work/FightMode"); }
    bool ClaimMission(Offer offer);
    bool SpinWheel(Offer offer);
    bool EnterChallenge();
    bool Revive(Offer offer);
    bool TakeOfflineSupplies(Offer offer);
    bool Rename(const std::string& name);
    bool Quit();

    // ---- Items: ScriptedPlayerItems.cpp. These open the screen that they need, and leave it open.

    // Sends a fighting pet to rest.
    bool Wear(Client::ClientEquip& equip);
    bool Sell(Client::ClientItem& item);
    // Holes count from 0.
    bool DragChipIn(Client::ClientItem& chip, int hole);
    bool DragChipAcross(int fromHole, int toHole);
    bool DragChipOut(int hole);

private:
    void LeaveTopScreen();
    void FollowTutorial();
    bool WatchVideo();
    bool Open(SheetType screen, std::string_view button);

    bool OpenListOf(const Client::ClientEquip& equip);
    bool ShowDetails(const Client::ClientEquip& equip);
    bool OpenInlay() { return Open(SheetType::Inlay, "work/ChipButton"); }
    // Turns the wheel over the list until the item's row can be hit.
    const Engine::Transform* ScrollTo(SheetType screen, const std::string& list, const Client::ClientItem& item,
                                      const std::string& part = {});
    bool Drag(const Engine::Transform* from, const Engine::Transform* to);

    std::function<void()> m_Step;
    PointerDriver m_Hand;
};
