/*
 * Shows the chip holes and turns drops on them into requests to the player. A drop does not redraw
 * the boxes itself: the group redraws a hole when onHoleChipChanged arrives. Locks are worked out
 * at construction and again when a function that adds a chip hole is unlocked.
 */
#include "ui/screens/inlay/GuiInlayHoleGroup.h"

#include "engine/core/text/Format.h"
#include "player/MainPlayer.h"
#include "ui/drag/DropIcon.h"

namespace Client {

GuiInlayHoleGroup::GuiInlayHoleGroup(Engine::Transform* window) : GuiControl(window)
{
    MainPlayer& player = *MainPlayer::Instance();
    for (int index = 0; auto& hole : m_Holes) {
        // The increment comes before the name is formatted, so parts count from 0 and child names
        // from 1: part 0 is bound to "hole1".
        const auto part = static_cast<HolePart>(index++);
        hole = Create<GuiItemHole>(Engine::Format("hole{0}", index));
        hole->SetHolePart(part);
        hole->SetChipData(player.GetHoleChip(part));
    }
    // Must follow the loop, since each lock is decided by the part that the loop assigns.
    RefreshLocks();

    Listen(player.onHoleChipChanged, [this](HolePart part, ClientChip* chip) { OnHoleChipChanged(part, chip); });
    Listen(player.onUnlockFunction, [this](UnlockFunction::ClientFunc* func) { OnUnlockFunction(*func); });
}

void GuiInlayHoleGroup::SetHoleChip(HolePart part, ClientChip* chip)
{
    // A part outside the array makes `at` throw.
    m_Holes.at(static_cast<std::size_t>(part))->SetChipData(chip);
}

void GuiInlayHoleGroup::OnUnlockFunction(const UnlockFunction::ClientFunc& func)
{
    if (func.CheckKind(UnlockFuncKind::AddChipHole))
        RefreshLocks();
}

void GuiInlayHoleGroup::RefreshLocks()
{
    // The holes open in order of their part: with a maximum of 3, parts 0 to 2 are open and part 3
    // onwards is locked.
    for (const auto& hole : m_Holes)
        hole->SetLock(static_cast<int>(hole->GetHolePart()) >= MainPlayer::Instance()->GetChipMaxHole());
}

GuiInlayHoleGroup::GuiItemHole::GuiItemHole(Engine::Transform* window)
    : GuiChipBox(window), m_DropIcon(GetComponent<DropIcon>())
{
    m_DropIcon->SetUserData(AsUserData());
    m_DropIcon->ClearIcon();
    Listen(m_DropIcon->onItemDrop,
           [this](DropIcon*, DragIcon*, const std::any& source) { OnItemDrop(FromUserData(source)); });
}

void GuiInlayHoleGroup::GuiItemHole::SetChipData(ClientChip* chip)
{
    GuiChipBox::SetChipData(chip);
    m_DropIcon->SetSprite(chip ? chip->GetIconSprite() : nullptr);
}

void GuiInlayHoleGroup::GuiItemHole::SetLock(bool isLocked)
{
    m_LockImg->SetVisible(isLocked);
    m_AddImg->SetVisible(!isLocked);
    // The two images only show the state; OnEnable is what passes it on to the drop target and the
    // icon.
    SetEnable(!isLocked);
}

void GuiInlayHoleGroup::GuiItemHole::OnEnable(bool isEnabled)
{
    m_DropIcon->SetLock(!isEnabled);
    Icon().SetEnable(isEnabled);
    GuiChipBox::OnEnable(isEnabled);
}

void GuiInlayHoleGroup::GuiItemHole::OnItemDrop(const GuiChipBox* source) const
{
    if (!source)
        return;
    MainPlayer& player = *MainPlayer::Instance();
    // A chip from another hole trades places with this hole's content, while one from the bag is
    // set up here.
    if (HoleGroup::IsHole(source->GetHolePart()))
        player.SwapHoleChip(m_PartIndex, source->GetHolePart());
    else
        player.SetupHoleChip(m_PartIndex, source->ChipData());
}

} // namespace Client
