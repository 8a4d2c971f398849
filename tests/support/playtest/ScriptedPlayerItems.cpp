/*
 * Carries out the scripted player's errands with items: wearing, selling, and moving chips between
 * the bag and the holes. A deed opens the screen it needs, scrolls the item's row into reach and
 * then taps or drags. Whether it succeeded is read from the player's state afterwards, because a
 * tap that landed does not prove that the game acted on it.
 */
#include "support/playtest/ScriptedPlayer.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/text/Format.h"
#include "player/MainPlayer.h"
#include "player/items/ClientChip.h"
#include "player/items/ClientEquip.h"
#include "ui/drag/MyDragItem.h"

using namespace Client;
using Engine::Transform;

namespace {

constexpr const char* EquipList = "Panel/Scroll View";
constexpr const char* ChipList = "Panel/righttop/Scroll View";
// Enough to run through a full bag.
constexpr int MostNotches = 30;
// A tenth of a second more than the press that lifts an item; a shorter hold would leave the item
// in its list.
constexpr double PickUpSeconds = MyDragItem::DRAG_PRESS_DURATION + 0.1;

// Rows are named by the item's unique id, so item 12 with the part "/icon" is found at
// "Content/12/icon".
const Transform* Row(SheetType screen, const std::string& list, const ClientItem& item, const std::string& part = {})
{
    return ScriptedPlayer::Find(screen, Engine::Format("{0}/Viewport/Content/{1}{2}", list, item.UniqueId(), part));
}

// Holes count from 0 here but from 1 on the screen: index 0 is "hole1".
const Transform* Hole(int index, std::string_view part = {})
{
    return ScriptedPlayer::Find(SheetType::Inlay, Engine::Format("Panel/lefttop/hole{0}{1}", index + 1, part));
}

const ClientChip* ChipIn(int hole)
{
    return MainPlayer::Instance()->GetHoleChip(static_cast<HolePart>(hole));
}

float MiddleHeight(const Transform& element)
{
    return element.GetRectTransform()->WorldRect().Center().y;
}

} // namespace

bool ScriptedPlayer::Wear(ClientEquip& equip)
{
    // Keeps the item for the whole deed, as frames run during the taps and the last line still
    // reads it.
    const auto kept = Share(&equip);
    const bool wasWorn = equip.IsWear();
    // Choosing the ammunition of a weapon that is ready puts it on.
    if (ShowDetails(equip) && equip.IsWear() == wasWorn)
        Tap(SheetType::Equip, "Info/EquipBtn");
    // The same button puts on and takes off, so success is a change of state in either direction.
    return equip.IsWear() != wasWorn;
}

bool ScriptedPlayer::Sell(ClientItem& item)
{
    const auto kept = Share(&item);
    bool isOffered = false;
    if (const ClientEquip* equip = item.ToClientEquip())
        isOffered = ShowDetails(*equip) && Tap(SheetType::Equip, "Info/sellBtn");
    else
        isOffered = OpenInlay() && Tap(ScrollTo(SheetType::Inlay, ChipList, item, "/icon")) &&
                    Tap(SheetType::Inlay, "Panel/bottom/sellBtn");
    // An item that has already left the bag needs no confirmation.
    if (isOffered && MainPlayer::Instance()->IsInBag(&item))
        Tap(SheetType::Prompt, "Panel/confirm");
    return !MainPlayer::Instance()->IsInBag(&item);
}

bool ScriptedPlayer::DragChipIn(ClientItem& chip, int hole)
{
    const auto kept = Share(&chip);
    if (!OpenInlay())
        return false;
    const Transform* icon = ScrollTo(SheetType::Inlay, ChipList, chip, "/icon");
    return Drag(icon, Hole(hole)) && ChipIn(hole) == &chip;
}

bool ScriptedPlayer::DragChipAcross(int fromHole, int toHole)
{
    // Remembered before the drag, which empties the hole; afterwards the pointer is only compared.
    const ClientChip* chip = ChipIn(fromHole);
    return chip && OpenInlay() && Drag(Hole(fromHole, "/icon"), Hole(toHole)) && ChipIn(toHole) == chip;
}

bool ScriptedPlayer::DragChipOut(int hole)
{
    return ChipIn(hole) && OpenInlay() &&
           Drag(Hole(hole, "/icon"), Find(SheetType::Inlay, std::string(ChipList) + "/Viewport")) && !ChipIn(hole);
}

bool ScriptedPlayer::OpenListOf(const ClientEquip& equip)
{
    // Looked up afresh at every call, since the taps in between change what is shown.
    const auto isListed = [&] { return Row(SheetType::Equip, EquipList, equip) != nullptr; };
    if (isListed())
        return true;
    // The weapon list is reached from the main screen, with the weapon's own kind selected first.
    if (equip.GetEquipType() == EquipType::Weapon)
        return SelectAmmunition(equip.GetWeaponKind()) && Tap(SheetType::Main, "work/WeaponButton") && isListed();

    const char* tab =
        equip.GetEquipType() == EquipType::Body ? "Panel/ToggleGroup/Toggle1" : "Panel/ToggleGroup/Toggle2";
    // Tries the tab on the screen as it stands. If that fails, it starts again from the battle,
    // and taps the tab there only if the list that opens is not yet the right one.
    if (!Tap(SheetType::Equip, tab) && ReturnToBattle() && Tap(SheetType::Main, "work/ArmorButton") && !isListed())
        Tap(SheetType::Equip, tab);
    return isListed();
}

bool ScriptedPlayer::ShowDetails(const ClientEquip& equip)
{
    return OpenListOf(equip) && Tap(ScrollTo(SheetType::Equip, EquipList, equip));
}

const Transform* ScriptedPlayer::ScrollTo(SheetType screen, const std::string& list, const ClientItem& item,
                                          const std::string& part)
{
    for (int notch = 0; notch < MostNotches; ++notch) {
        const Transform* row = Row(screen, list, item, part);
        const Transform* view = Find(screen, list + "/Viewport");
        if (!row || PointerDriver::CanHit(row))
            return row;
        // A covered viewport would not receive the wheel, so the search ends.
        if (!PointerDriver::CanHit(view))
            break;
        // A row centred at 500 in a viewport centred at 300 gets a notch of 1, one at 100 gets -1.
        m_Hand.Wheel(view, MiddleHeight(*row) > MiddleHeight(*view) ? 1 : -1);
    }
    return nullptr;
}

bool ScriptedPlayer::Drag(const Transform* from, const Transform* to)
{
    if (!PointerDriver::CanHit(from) || !PointerDriver::CanHit(to))
        return false;
    // A point, because the screen may close on the way.
    m_Hand.Drag(from, PointerDriver::PointOn(to), PickUpSeconds);
    // One more frame, so that the game can handle the drop before the caller reads the result.
    m_Step();
    return true;
}
