/*
 * Lists the bag's chips as rows and lets a chip from a hole be dropped on the list. A full refresh
 * rebuilds the rows, while single additions and removals find theirs by the chip's unique ID. Each
 * new row gets its chip and, if the current tutorial step is about that chip, a ring.
 */
#include "ui/screens/inlay/GuiInlayBagGroup.h"

#include "framework/texts/GameText.h"
#include "player/MainPlayer.h"
#include "ui/drag/DropIcon.h"
#include "ui/drag/MyDragItem.h"

namespace Client {

GuiInlayBagGroup::GuiInlayBagGroup(Engine::Transform* window) : GuiViewGroup(window)
{
    if (auto* target = ScrollView().FindChild("Viewport")->GetComponent<DropIcon>())
        Listen(target->onItemDrop,
               [](DropIcon*, DragIcon*, const std::any& source) { OnItemDrop(GuiChipBox::FromUserData(source)); });
    RefreshUI();
}

void GuiInlayBagGroup::RefreshUI()
{
    MainPlayer& player = *MainPlayer::Instance();
    ClearItems();
    // The sort has to precede the loop, which adds the rows in the order of the bag.
    player.BagSortChip();
    for (const auto& chip : player.ChipBag())
        AddItem(*chip);
}

void GuiInlayBagGroup::AddItem(ClientChip& chip)
{
    CreateChipItem(CreateItem(chip.UniqueId()), &chip);
}

void GuiInlayBagGroup::RemoveItem(const ClientChip& chip)
{
    DeleteItem(chip.UniqueId());
}

GuiInlayBagGroup::GuiChipItem* GuiInlayBagGroup::CreateChipItem(Engine::SceneObject* object, ClientChip* chip)
{
    if (!object || !chip)
        return nullptr;
    GuiChipItem* row = Create<GuiChipItem>(object->GetTransform()).get();
    row->SetChipData(chip);
    // Pointers are compared, so of two similar chips only the very one that the step holds is
    // ringed.
    const GuideItem* step = MainPlayer::Instance()->GetGuide().Current();
    row->ShowGuide(step && step->clientItem.get() == chip);
    return row;
}

void GuiInlayBagGroup::OnItemDrop(const GuiChipBox* source)
{
    // A bag row reports `MaxValue`, so dropping it back on its own list does nothing.
    if (source && HoleGroup::IsHole(source->GetHolePart()))
        MainPlayer::Instance()->UnsetHoleChip(source->GetHolePart());
}

GuiInlayBagGroup::GuiChipItem::GuiChipItem(Engine::Transform* window)
    : GuiChipBox(window), m_MyDrag(Icon().GetComponent<MyDragItem>())
{
    // The drag carries the box itself, which lets a drop target recover both chip and part through
    // FromUserData.
    m_MyDrag->SetUserData(AsUserData());
    m_Tips->SetText(GameText::GetText(GameTextID::InlayBootPrompt));
    ShowGuide(false);
}

void GuiInlayBagGroup::GuiChipItem::SetChipData(ClientChip* chip)
{
    GuiChipBox::SetChipData(chip);
    m_MyDrag->SetSprite(chip ? chip->GetIconSprite() : nullptr);
}

void GuiInlayBagGroup::GuiChipItem::ShowGuide(bool isShown)
{
    m_Arrows->SetVisible(false);
    m_Tips->SetVisible(false);
    m_Circle->SetVisible(isShown);
}

} // namespace Client
