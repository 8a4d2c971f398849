/*
 * Joins the holes, the bag list and the details around one selected box. A click on a box reaches
 * ShowInfo, which moves the selection mark and hands the chip and its part to the details. Item
 * events from the player keep the list and the count up to date; hole changes are drawn by the
 * hole group and matter here only for the description.
 */
#include "ui/screens/inlay/SheetInlay.h"

#include "player/MainPlayer.h"
#include "ui/screens/inlay/GuiInlayBagGroup.h"
#include "ui/screens/inlay/GuiInlayHoleGroup.h"
#include "ui/screens/inlay/GuiInlayInfoGroup.h"
#include "ui/screens/parts/Entrances.h"
#include "ui/screens/parts/Labels.h"

namespace Client {

namespace {

constexpr Vector2 SlideStart{-500, 0}; // canvas units from its place
constexpr float SlideSeconds = 0.2f;

} // namespace

SheetInlay::SheetInlay(Engine::Transform* window)
    : SheetButton(window, SheetLevel::Two, SheetType::Inlay),
      m_HoleGroup(Create<GuiInlayHoleGroup>("Panel/lefttop")),
      m_BagGroup(Create<GuiInlayBagGroup>("Panel/righttop")),
      m_InfoGroup(Create<GuiInlayInfoGroup>("Panel/bottom"))
{
    SetLabel(*this, "Panel/tipsl", GameTextID::Inlaytitle);
    SetPressEffectDuration(0);
    // A click on the sheet's own surface closes it just as the close button does.
    FireOnClick([this] { OnBlankSpace(); });
    m_CloseBtn->FireOnClick([this] { OnBlankSpace(); });
    Entrances::Slide(*window, SlideStart, SlideSeconds);

    MainPlayer& player = *MainPlayer::Instance();
    Listen(player.onObtainItem, [this](ClientItem* item) { OnMPObtainItem(*item); });
    Listen(player.onRemoveItem, [this](ClientItem* item) { OnMPRemoveItem(*item); });
    Listen(player.onHoleChipChanged, [this](HolePart part, ClientChip* chip) { OnHoleChipChanged(part, chip); });
}

void SheetInlay::ShowInfo(GuiChipBox* box)
{
    // Clicking the selected box again redraws nothing, so a chip that changes inside it has to be
    // shown by other means, as OnHoleChipChanged does.
    if (box == m_SelectedChipBox.Get())
        return;
    if (m_SelectedChipBox)
        m_SelectedChipBox->ShowSelected(false);
    m_SelectedChipBox = box;
    if (box) {
        box->ShowSelected(true);
        m_InfoGroup->ShowItem(box->ChipData(), box->GetHolePart());
    } else {
        m_InfoGroup->ShowItem(nullptr, HolePart::MaxValue);
    }
}

void SheetInlay::OnBlankSpace()
{
    CloseSheet();
}

void SheetInlay::OnMPObtainItem(ClientItem& item)
{
    if (ClientChip* chip = item.ToClientChip()) {
        m_BagGroup->AddItem(*chip);
        m_InfoGroup->RefreshUI();
    }
}

void SheetInlay::OnMPRemoveItem(ClientItem& item)
{
    const ClientChip* chip = item.ToClientChip();
    if (!chip)
        return;
    // The selection is dropped while the row still exists, because ShowInfo has to take the mark
    // off the selected box.
    if (chip == m_InfoGroup->ShownChip())
        ShowInfo(nullptr);
    // With 12 chips the bag still counts 12 during this event, so 11 is passed to ShowCount;
    // RefreshUI would draw 12.
    m_BagGroup->RemoveItem(*chip);
    // The chip is still in the bag.
    m_InfoGroup->ShowCount(MainPlayer::Instance()->BagGetChipCount() - 1);
}

// The button takes down whatever is in the selected hole, so a newcomer there must be the chip that is described.
void SheetInlay::OnHoleChipChanged(HolePart part, ClientChip* chip)
{
    // With hole 2 selected, a change in hole 3 is ignored. A selected bag row has no hole's part
    // and so does not match either.
    if (chip && m_SelectedChipBox && m_SelectedChipBox->GetHolePart() == part)
        m_InfoGroup->ShowItem(chip, part);
}

} // namespace Client
