/*
 * Lists the bag's equipment of one type and keeps the rows in step with the player. Choosing a
 * type clears the selection and rebuilds the list, while items gained, lost or worn change single
 * rows. Rows are keyed by the item's unique id, so adding, finding and deleting must agree on it.
 * The tutorial can overrule the type at the start and the row that is scrolled to, and is pointed
 * at its item some frames after a rebuild.
 */
#include "ui/screens/equip/GuiEquipPanel.h"

#include "framework/Global.h"
#include "framework/texts/GameText.h"
#include "player/MainPlayer.h"
#include "player/items/ClientEquip.h"
#include "ui/screens/guide/SheetGuide.h"

namespace Client {

namespace {

constexpr int RowsPerPage = 5;
constexpr int GuideDelayFrames = 5;

// Weapons must also be of the kind in use, so this list has to be rebuilt when that kind changes.
bool IsListedUnder(EquipType type, const ClientEquip& equip)
{
    return equip.GetEquipType() == type &&
           (type != EquipType::Weapon || equip.GetWeaponKind() == MainPlayer::Instance()->CurrentWeaponKind());
}

// What the tutorial step on screen is about, or null.
const ClientEquip* GuidedEquip()
{
    const GuideItem* step = MainPlayer::Instance()->GetGuide().Current();
    return step && step->clientItem ? step->clientItem->ToClientEquip() : nullptr;
}

} // namespace

GuiEquipPanel::GuiEquipPanel(Engine::Transform* window) : GuiViewGroup(window)
{
    MainPlayer& player = *MainPlayer::Instance();
    Listen(player.onObtainItem, [this](ClientItem* item) { OnMPObtainItem(*item); });
    Listen(player.onRemoveItem, [this](ClientItem* item) { OnMPRemoveItem(*item); });
}

void GuiEquipPanel::Init(EquipType type)
{
    // Lists the type that the tabs settled on, which may differ from the argument. For weapons
    // Init checks no tab, so this call is what fills the list.
    SetSelToggle(m_ToggleGroup->Init(type));
}

void GuiEquipPanel::SetSelToggle(EquipType type)
{
    // The mark comes off while the old rows still exist, before RefreshUI clears them.
    SetItemSelected(nullptr);
    m_EquipTypeSelected = type;
    RefreshUI(type);
}

void GuiEquipPanel::RefreshUI(EquipType type)
{
    MainPlayer& player = *MainPlayer::Instance();
    ClearItems();
    // The loop below takes the bag's order as it stands, so the sort has to come first.
    player.BagSortEquip();

    int rowCount = 0;
    int wornRow = 0;
    std::optional<int> guidedRow;
    for (const auto& equip : player.EquipBag()) {
        if (!IsListedUnder(type, *equip))
            continue;
        // With several worn items, such as pets, the last one listed wins; with none the list
        // stays at row 0.
        if (equip->IsWear())
            wornRow = rowCount;
        if (equip.get() == GuidedEquip())
            guidedRow = rowCount;
        AddItem(*equip);
        ++rowCount;
    }
    ShowWhetherEmpty();

    // Under the tutorial's mask the list cannot be scrolled, so the row that it asks for has to be in view.
    ScrollView().SetVerticalNormalizedPosition(1);
    // The guided row goes before the worn one: with row 7 guided and row 2 worn it scrolls to 7,
    // and without a guided row to 2.
    Global::SetVerticalPosition(*ScrollView().GetScrollRect(), guidedRow.value_or(wornRow), rowCount, RowsPerPage);
    if (guidedRow)
        m_GuideTask = Framework::ScheduleManager::Schedule(Guard([this] { PointAtGuidedItem(); }), GuideDelayFrames, 0,
                                                           Framework::ScheduleMode::WaitFrame);
}

void GuiEquipPanel::SetItemSelected(GuiEquipItem* row)
{
    // The old mark goes off before the new one comes on, so choosing the same row again leaves it
    // selected.
    if (m_CurItemSelected)
        m_CurItemSelected->SetSelected(false);
    m_CurItemSelected = row;
    if (row)
        row->SetSelected(true);
}

GuiEquipPanel::GuiEquipItem* GuiEquipPanel::AddItem(ClientEquip& equip)
{
    // The id given here is the key that FindItem and RemoveItem use later.
    return GuiEquipItem::Create(CreateItem(equip.UniqueId()), &equip);
}

void GuiEquipPanel::RemoveItem(const ClientEquip& equip)
{
    DeleteItem(equip.UniqueId());
}

GuiEquipPanel::GuiEquipItem* GuiEquipPanel::FindItem(std::uint32_t uid) const
{
    const Engine::SceneObject* row = GetItem(uid);
    // A missing row, a row without a behaviour and a control of another class all end as null.
    const auto* behaviour = row ? row->GetComponent<Gui::ControlBehaviour>() : nullptr;
    return behaviour ? dynamic_cast<GuiEquipItem*>(behaviour->Control()) : nullptr;
}

void GuiEquipPanel::OnWearEquip(const ClientEquip* oldEquip, const ClientEquip* newEquip)
{
    // Either item may lack a row, for instance when it is of a type not listed now, and is then
    // skipped.
    for (const ClientEquip* equip : {oldEquip, newEquip})
        if (GuiEquipItem* row = equip ? FindItem(equip->UniqueId()) : nullptr)
            row->Refresh(*equip);
    m_ToggleGroup->RefreshPetCount();
}

void GuiEquipPanel::PointAtGuidedItem()
{
    // Looks up the step and the row afresh, since both may have changed during the delay; if
    // either is gone, no mask appears.
    const ClientEquip* equip = GuidedEquip();
    if (GuiEquipItem* row = equip ? FindItem(equip->UniqueId()) : nullptr)
        SheetGuide::ShowMask(row, HintArrow::Bottom, GameText::Format(GameTextID::ClickCheck, equip->GetName()));
}

void GuiEquipPanel::ShowWhetherEmpty()
{
    bool isEmpty = true;
    ForEach([&](Engine::Transform*) { isEmpty = false; });
    m_EmptyNote->SetVisible(isEmpty);
}

void GuiEquipPanel::OnMPObtainItem(ClientItem& item)
{
    // Adds a single row without sorting or scrolling again; the bag's order is restored at the
    // next RefreshUI.
    if (ClientEquip* equip = item.ToClientEquip(); equip && IsListedUnder(m_EquipTypeSelected, *equip)) {
        AddItem(*equip);
        ShowWhetherEmpty();
    }
}

void GuiEquipPanel::OnMPRemoveItem(ClientItem& item)
{
    const ClientEquip* equip = item.ToClientEquip();
    if (!equip)
        return;
    // Deselects first, so that the selection does not refer to a row about to be deleted.
    if (m_CurItemSelected && m_CurItemSelected->GetUid() == equip->UniqueId())
        SetItemSelected(nullptr);
    RemoveItem(*equip);
    ShowWhetherEmpty();
}

GuiEquipPanel::GuiToggleGroup::GuiToggleGroup(Engine::Transform* window) : GuiControl(window)
{
    m_Check1->SetText(GameText::GetText(GameTextID::ARMOR));
    m_Check3->SetText(GameText::GetText(GameTextID::Arsenal));
    RefreshPetCount();
    Listen(MainPlayer::Instance()->onUnlockFunction,
           [this](UnlockFunction::ClientFunc* func) { OnUnlockFunction(*func); });
}

EquipType GuiEquipPanel::GuiToggleGroup::Init(EquipType type)
{
    // The tutorial's mask covers the tabs.
    if (const ClientEquip* guided = GuidedEquip(); guided && guided->GetEquipType() != EquipType::Weapon)
        type = guided->GetEquipType();

    // A guided weapon does not change the type: opened for bodies, the screen still lists bodies,
    // while a guided pet switches it to pets.
    const bool isArsenal = type == EquipType::Weapon;
    m_Check1->SetVisible(!isArsenal);
    m_Check2->SetVisible(!isArsenal);
    m_Check3->SetVisible(isArsenal);
    if (!isArsenal)
        (type == EquipType::Body ? m_Check1 : m_Check2)->SetCheck(true);
    return type;
}

void GuiEquipPanel::GuiToggleGroup::RefreshPetCount()
{
    const MainPlayer& player = *MainPlayer::Instance();
    m_Check2->SetText(
        GameText::Format(GameTextID::CombatUnit, player.GetFightPetCount(), player.GetMaxFightPetCount()));
}

std::shared_ptr<Gui::GuiToggle> GuiEquipPanel::GuiToggleGroup::CreateTab(std::string_view path, EquipType type)
{
    // Runs from the member initialisers, when later tabs and the constructor's body are still to
    // come, so it must not use the other tabs.
    auto tab = Create<Gui::GuiToggle>(path);
    tab->FireOnValueChanged([this, type](Gui::GuiToggle*, bool isOn, const std::any&) { OnValueChanged(isOn, type); });
    return tab;
}

void GuiEquipPanel::GuiToggleGroup::OnUnlockFunction(const UnlockFunction::ClientFunc& func)
{
    if (func.CheckKind(UnlockFuncKind::AddPetHole))
        RefreshPetCount();
}

// A tab goes off only because another comes on, so listing its items would be wasted.
void GuiEquipPanel::GuiToggleGroup::OnValueChanged(bool isOn, EquipType type)
{
    if (isOn)
        GetParent<GuiEquipPanel>()->SetSelToggle(type);
}

} // namespace Client
