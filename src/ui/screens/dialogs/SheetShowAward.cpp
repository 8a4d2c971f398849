/*
 * Presents a prize and runs a follow-up action once it is confirmed. ShowAward stores the action,
 * sets the gold and passes the items to GuiShowInfo, which rebuilds its rows; the confirm button
 * then runs the action and closes the sheet.
 */
#include "ui/screens/dialogs/SheetShowAward.h"

#include "framework/tables/items/QualityReference.h"
#include "framework/texts/GameText.h"
#include "player/items/ClientItem.h"
#include "ui/screens/parts/Entrances.h"
#include "ui/screens/parts/Labels.h"

namespace Client {

void GuiShowInfo::Show(const std::vector<std::shared_ptr<ClientItem>>& items)
{
    ClearItems();
    // The index advances for null items too: an item, a null and an item get rows 0 and 2.
    for (int index = 0; const auto& item : items)
        ShowItem(index++, item.get());
}

void GuiShowInfo::ShowItem(int index, const ClientItem* item)
{
    if (!item)
        return;
    // The row is a plain control over the new object, used to find its children by name.
    const auto row = Create<GuiControl>(CreateItem(index)->GetTransform());
    row->Create<Gui::GuiImage>("quality")->SetSprite(QualityReference::GetBgQuality(item->GetQuality()));
    row->Create<Gui::GuiImage>("icon")->SetSprite(item->GetSquareIconSprite());
    row->Create<Gui::GuiImage>("lv")->SetSprite(QualityReference::GetLvQuality(item->GetQuality()));
    row->Create<Gui::GuiText>("lv/Text")->SetText(Engine::Format(" Lv.{0}", item->GetLevel()));
    row->Create<Gui::GuiText>("name")->SetText(item->GetName());
}

SheetShowAward::SheetShowAward(Engine::Transform* window) : SheetButton(window, SheetLevel::Three, SheetType::ShowAward)
{
    SetLabel(*this, "window/title", GameTextID::ShowAwardtitle);
    m_ConfirmBtn->SetText(GameText::GetText(GameTextID::ConfirmBtnText));
    m_ConfirmBtn->FireOnClick([this] { OnClickConfirmBtn(); });
    PopTips(m_ShowWindow->Window());
}

void SheetShowAward::ShowAward(int gold, const std::vector<std::shared_ptr<ClientItem>>& items,
                               std::function<void()> action)
{
    m_OnOk = std::move(action);
    // The gold part is hidden for zero or less.
    m_Goldbg->SetVisible(gold > 0);
    m_Gold->SetText(std::to_string(gold));
    m_ShowWindow->Show(items);
    // The window stacks what it shows, so a prize of gold alone stands in the middle.
    m_ShowWindow->ScrollView().SetVisible(!items.empty());
}

void SheetShowAward::PopTips(Engine::Transform* target)
{
    // Completes a running animation, so that the new one does not start from a half-grown window.
    m_Tweener.Complete();
    m_Tweener = Entrances::Pop(*target);
}

void SheetShowAward::OnClickConfirmBtn()
{
    // Emptied before the call, so a repeated click cannot run the action again. The action runs
    // while the sheet is still open.
    if (const auto action = std::exchange(m_OnOk, nullptr))
        action();
    CloseSheet();
}

} // namespace Client
