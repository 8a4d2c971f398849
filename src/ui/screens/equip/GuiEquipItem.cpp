/*
 * Builds and refreshes one row of the equipment list, and passes a click on it to the open
 * equipment screen. The row's object is named after the item's unique id, which is how a row is
 * traced back to its item.
 */
#include "framework/tables/items/QualityReference.h"
#include "player/items/ClientEquip.h"
#include "ui/screens/equip/SheetEquip.h"
#include "ui/screens/parts/Labels.h"

#include <charconv>

namespace Client {

GuiEquipPanel::GuiEquipItem* GuiEquipPanel::GuiEquipItem::Create(Engine::SceneObject* object, ClientEquip* equip)
{
    if (!object)
        return nullptr;
    GuiEquipItem* row = CreateWindow<GuiEquipItem>(object->GetTransform()).get();
    if (equip) {
        // The handler holds the row as a plain pointer, because a shared one stored in the row's
        // own handler would keep the row alive forever.
        row->FireOnClick([row, item = Share(equip)] { row->OnClickItem(item.get()); });
        row->Refresh(*equip);
    }
    return row;
}

GuiEquipPanel::GuiEquipItem::GuiEquipItem(Engine::Transform* window) : GuiButton(window)
{
    SetSelected(false);
    SetLabel(*this, "equiped/equiped/Text", GameTextID::Equiped);
}

void GuiEquipPanel::GuiEquipItem::Refresh(const ClientEquip& equip)
{
    m_Level->SetSprite(QualityReference::GetColor1Sprite(equip.GetQuality()));
    m_LevelText->SetText(std::to_string(equip.GetLevel()));
    m_Color2->SetSprite(QualityReference::GetColor2Sprite(equip.GetQuality()));
    m_Icon->SetSprite(equip.GetIconSprite());
    m_Icon->SetNativeSize();
    m_Name->SetText(equip.GetName());
    m_Equiped->SetVisible(equip.IsWear());
}

std::uint32_t GuiEquipPanel::GuiEquipItem::GetUid() const
{
    const char* end = Name().data() + Name().size();
    std::uint32_t uid = 0;
    // The whole name must be digits: "123" gives 123, while "12a" stops early and gives 0. A
    // number too large for 32 bits leaves uid at its initial 0.
    return std::from_chars(Name().data(), end, uid).ptr == end ? uid : 0;
}

void GuiEquipPanel::GuiEquipItem::OnClickItem(ClientEquip* equip)
{
    if (SheetEquip* sheet = SheetEquip::GetSheet())
        sheet->ShowInfo(this, equip);
}

} // namespace Client
