/*
 * Schedules and shows the screen that follows a won challenge. OpenSheet waits, opens the sheet
 * and hands the confirm action and the challenge to Init, which fills in the rank, the description
 * and the equipment. The action sits in m_OnConfirm until the close button or the destruction of
 * the sheet calls Confirm, which empties the member before running it.
 */
#include "ui/screens/challenge/SheetDungeonHint.h"

#include "engine/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/Require.h"
#include "framework/schedule/ScheduleManager.h"
#include "framework/tables/battle/ChallengeReference.h"
#include "framework/tables/items/BoxReference.h"
#include "framework/tables/items/EquipReference.h"
#include "framework/tables/items/QualityReference.h"
#include "framework/texts/GameText.h"
#include "player/MainPlayer.h"
#include "ui/screens/parts/Labels.h"

namespace Client {

namespace {
// Holds the pending opening; assigning a new task here is what replaces the earlier one.
Engine::RunLocal<Framework::ScopedTask> sm_OpenTask;
}

void SheetDungeonHint::OpenSheet(float delay, std::function<void()> onConfirm, const ChallengeReference* challenge)
{
    // The challenge is captured as a plain pointer, so the row must still exist when the delay is
    // over.
    const auto open = [onConfirm = std::move(onConfirm), challenge] {
        if (SheetDungeonHint* sheet = OpenSheetFrom("sheetcommon", "sheetdungeonhint"))
            sheet->Init(onConfirm, challenge);
        else if (onConfirm)
            onConfirm();
    };
    *sm_OpenTask = Framework::ScheduleManager::Schedule(open, delay);
}

SheetDungeonHint::SheetDungeonHint(Engine::Transform* window)
    : SheetControl(window, SheetLevel::Two, SheetType::DungeonHint)
{
    SetLabel(*this, "Panel/title", GameTextID::Dungeontitle);
    SetLabel(*this, "Panel/rank", GameTextID::Dungeontips1);
    SetLabel(*this, "Panel/open1", GameTextID::Dungeontips2);
    Engine::Require<Engine::Text>(*m_EquipGroup->Window()).SetText(GameText::GetText(GameTextID::Dungeontips3));
    m_CloseBtn->SetText(GameText::GetText(GameTextID::ConfirmBtnText));
    m_CloseBtn->FireOnClick([this] { OnClickCloseBtn(); });

    // Finds bg0 to bg2 and hides them; OnUpdate then shows the one whose turn it is.
    for (int index = 0; auto& background : m_Bgs) {
        background = Create<Gui::GuiImage>(Engine::Format("Panel/bg{0}", index++));
        background->SetVisible(false);
    }
}

void SheetDungeonHint::Init(std::function<void()> onConfirm, const ChallengeReference* challenge)
{
    m_OnConfirm = std::move(onConfirm);
    // Without an entry of the player's own in the ranking, the rank text stays as it was.
    if (const ClientSimPlayer* myself = MainPlayer::Instance()->GetRankingList().GetMyself())
        m_Rank->SetText(myself->GetRankText());
    // A null challenge leaves the description and the equipment group untouched.
    if (challenge) {
        m_Desc->SetText(challenge->OpenDesc);
        m_EquipGroup->RefreshUI(challenge->OpenDropBoxId);
    }
}

// The backgrounds take turns, a second each.
void SheetDungeonHint::OnUpdate(Gui::ControlBehaviour*)
{
    // The time is cut to whole seconds before the remainder is taken: 7.9 becomes 7, and 7 % 3
    // shows the background at index 1.
    const auto turn = static_cast<std::size_t>(Engine::Time::Now()) % m_Bgs.size();
    for (const auto& background : m_Bgs)
        background->SetVisible(background == m_Bgs[turn]);
}

// At the end of the frame, when whatever closed the screen has finished its own work.
void SheetDungeonHint::OnDestroy(Gui::ControlBehaviour*)
{
    // When the application is shutting down, the action is dropped instead of run.
    if (!Engine::Application::IsShuttingDown())
        Confirm();
}

void SheetDungeonHint::OnClickCloseBtn()
{
    // Runs the action before closing; the Confirm in OnDestroy then finds nothing left to run.
    Confirm();
    CloseSheet();
}

void SheetDungeonHint::Confirm()
{
    // The member is emptied before the call, so an action that leads back here cannot run twice.
    if (const auto action = std::exchange(m_OnConfirm, nullptr))
        action();
}

void SheetDungeonHint::GuiEquipGroup::RefreshUI(int boxId)
{
    // Earlier rows are cleared even if the box is unknown, which leaves the group empty. Entries
    // of a box that are not equipment are skipped.
    ClearItems();
    if (const BoxReference* box = BoxReference::GetReference(boxId))
        for (const BoxReference::BoxItem& entry : box->Items)
            if (entry.GetItemType() == ItemKind::Equip)
                AddItem(entry.ItemId, entry.Level);
}

void SheetDungeonHint::GuiEquipGroup::AddItem(int equipId, int level)
{
    // The table is consulted before CreateItem, so an unknown id leaves no blank row behind.
    if (const EquipReference* row = EquipReference::GetReference(equipId))
        GuiEquipItem::Create(CreateItem(equipId), *row, level);
}

auto SheetDungeonHint::GuiEquipGroup::GuiEquipItem::Create(Engine::SceneObject* object, const EquipReference& row,
                                                           int level) -> std::shared_ptr<GuiEquipItem>
{
    if (!object)
        return nullptr;
    // Wraps the existing scene object in a control and fills it at once, so callers get an item
    // that is ready to show.
    auto item = CreateWindow<GuiEquipItem>(object->GetTransform());
    item->Refresh(row, level);
    return item;
}

void SheetDungeonHint::GuiEquipGroup::GuiEquipItem::Refresh(const EquipReference& row, int level)
{
    // The quality picks both coloured sprites, the one behind the level and color2.
    m_Level->SetSprite(QualityReference::GetColor1Sprite(row.Quality));
    m_LevelText->SetText(std::to_string(level));
    m_Icon->SetSprite(row.GetIconSprite());
    m_Icon->SetNativeSize();
    m_Name->SetText(row.Name);
    m_Color2->SetSprite(QualityReference::GetColor2Sprite(row.Quality));
}

} // namespace Client
