/*
 * Shows an item the player has obtained, with a button to use it. The click hands the item to the
 * parent SheetGuide and hides this panel.
 */
#include "ui/screens/guide/GuiGuidePanel.h"

#include "framework/texts/GameText.h"
#include "player/items/ClientItem.h"
#include "ui/screens/guide/SheetGuide.h"

namespace Client {

GuiGuidePanel::GuiGuidePanel(Engine::Transform* window) : GuiImage(window)
{
    m_RewardBtn->SetText(GameText::GetText(GameTextID::GuideBtn));
}

std::string GuiGuidePanel::GetTipsInfo(const ClientItem& item)
{
    // Kinds other than chips and equipment leave this empty, and the sentence is formatted without
    // a kind.
    std::string kind;
    if (item.GetItemKind() == ItemKind::Chip)
        kind = GameText::GetText(GameTextID::Core);
    else if (item.GetItemKind() == ItemKind::Equip)
        kind = GameText::GetEquipKindText(item.GetEquipType());
    return GameText::Format(GameTextID::GetGoods, kind);
}

void GuiGuidePanel::Show(std::shared_ptr<ClientItem> item)
{
    SetVisible(true);
    // Must come before the handler is made, because moving item into the capture leaves the
    // parameter null.
    RefreshUI(*item);
    m_RewardBtn->FireOnClick([this, item = std::move(item)] { OnClickUseBtn(item.get()); });
}

void GuiGuidePanel::RefreshUI(const ClientItem& item)
{
    m_Icon->SetSprite(item.GetIconSprite());
    m_Icon->SetNativeSize();
    m_TipsInfo->SetText(Engine::Format("{0}:{1}", GetTipsInfo(item), item.GetName()));
}

void GuiGuidePanel::OnClickUseBtn(ClientItem* item)
{
    GetParent<SheetGuide>()->ShowUse(item);
    SetVisible(false);
}

} // namespace Client
