/*
 * Shows a piece of equipment in a wheel slot. Set narrows a box entry down to a known equipment
 * row, and Show records row and level and fills the pictures from them.
 */
#include "ui/screens/prizes/GuiTurntableItem.h"

#include "engine/core/text/Format.h"
#include "framework/tables/items/EquipReference.h"
#include "framework/tables/items/QualityReference.h"

namespace Client {

GuiTurntableItem::GuiTurntableItem(Engine::Transform* window) : GuiControl(window)
{
    // A new slot starts unlit and with its box hidden, whatever the template shows; the first Show
    // reveals the box.
    SetSelected(false);
    m_BoxImg->SetVisible(false);
}

void GuiTurntableItem::Set(const BoxReference::BoxItem& entry)
{
    if (entry.GetItemType() != ItemKind::Equip)
        return;
    if (const EquipReference* row = EquipReference::GetReference(entry.ItemId))
        Show(*row, entry.Level);
}

void GuiTurntableItem::Show(const EquipReference& row, int level)
{
    // Only the address is kept, so the row must outlive the slot. The wheel later finds its prize
    // by this row's Id and the level.
    m_EquipRef = &row;
    m_Level = level;
    m_BoxImg->SetVisible(true);
    m_BoxImg->SetSprite(QualityReference::GetLotteryColor1Sprite(row.Quality));
    m_IconImg->SetSprite(row.GetSquareIconSprite());
    m_ColorImg->SetSprite(QualityReference::GetLotteryColor2Sprite(row.Quality));
    m_LevelText->SetText(Engine::Format("Lv.{0}", level));
}

} // namespace Client
