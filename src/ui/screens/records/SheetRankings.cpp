/*
 * Lists the ranked players and lets the player change the name and nation of their own entry. The
 * constructor wires the controls, starts the slide, fills the rows and then the dropdown, whose
 * names must be collected before they become options. An edit goes both to the player and to the
 * player's entry in the ranking list. It then closes the sheet, so the rows already drawn are not
 * updated.
 */
#include "ui/screens/records/SheetRankings.h"

#include "battle/GameManager.h"
#include "framework/Global.h"
#include "framework/texts/GameEnum.h"
#include "framework/texts/GameText.h"
#include "player/MainPlayer.h"
#include "ui/GuiCanvas.h"
#include "ui/screens/parts/Entrances.h"
#include "ui/screens/parts/Labels.h"

namespace Client {

namespace {

constexpr std::string_view Atlas = "rankingicon";
constexpr int SharedIcon = 5;
constexpr int PageSize = 6;
// The rivals to catch next.
constexpr int RowsAboveOwn = 2;
constexpr float SlideSeconds = 0.3f;
// Entry 0 of the dropdown stands for this nation, so adding it turns a dropdown index into a
// nation number.
constexpr int FirstNation = static_cast<int>(Nation::China);

} // namespace

void GuiRankingsInfo::Show()
{
    RankingList& list = MainPlayer::Instance()->GetRankingList();
    // The ranks must be current before the rows are built, since the row index picks the rank
    // icon.
    list.RefreshRank();

    ClearItems();
    int ownIndex = 0;
    list.ForEach([&](int index, const ClientSimPlayer* player) {
        ShowItem(index, *player);
        if (player->IsMyself())
            ownIndex = index;
    });
    // For an own index of 10 the row passed is 8, which leaves two rivals above the player. An own
    // index of 0 or 1 gives a negative row.
    Global::SetVerticalPosition(*ScrollView().GetScrollRect(), ownIndex - RowsAboveOwn, list.Count(), PageSize);
}

void GuiRankingsInfo::ShowItem(int index, const ClientSimPlayer& player)
{
    const auto row = Create<Gui::GuiImage>(CreateItem(index)->GetTransform());
    if (player.IsMyself())
        row->SetSprite(Global::LoadSprite(Atlas, "woziji"));
    row->Create<Gui::GuiImage>("ranking")->SetSprite(GetRankingsIcon(index));
    row->Create<Gui::GuiImage>("banner")->SetSprite(Global::GetNationSprite(static_cast<Nation>(player.Country())));
    row->Create<Gui::GuiText>("info")->SetText(player.GetRankText());

    // The player types this.
    const auto name = row->Create<Gui::GuiText>("name");
    // With rich text on, tags typed into a name would be read as formatting instead of being
    // shown.
    name->SetSupportRichText(false);
    name->SetText(player.UserName());
}

std::shared_ptr<Engine::Sprite> GuiRankingsInfo::GetRankingsIcon(int rank)
{
    // Rank 0 gives icon_1 and rank 3 gives icon_4. Rank 4, a higher one or a negative one gives
    // icon_5.
    return Global::LoadSprite(Atlas,
                              Engine::Format("icon_{0}", rank >= 0 && rank < SharedIcon ? rank + 1 : SharedIcon));
}

SheetRankings::SheetRankings(Engine::Transform* window) : SheetButton(window, SheetLevel::Two, SheetType::Rankings)
{
    SetLabel(*this, "title", GameTextID::Rankingtitle);
    SetLabel(*this, "InputField/Placeholder", GameTextID::RankingInput);
    m_ConfirmBtn->SetText(GameText::GetText(GameTextID::ConfirmBtnText));
    m_ConfirmBtn->FireOnClick([this] { SetSelfName(); });
    FireOnClick(OnClickBlankSpace);
    Create<Gui::GuiButton>("closebtn")->FireOnClick(CloseSheet);
    Listen(m_Dropdown->onValueChanged, [this](int index) { SetSelfNation(index); });

    PopTips(window);
    RankingsShow();
    AddName();
    InitDropdown();
}

void SheetRankings::AddName()
{
    const bool isChinese = GameManager::Instance().IsChineseLanguage();
    m_Nationname.clear();
    // The names must stay in the order of the nation numbers, without gaps, because SetSelfNation
    // works the nation out from the position in this list. MaxValue itself gets no entry.
    for (int nation = FirstNation; nation < static_cast<int>(Nation::MaxValue); ++nation) {
        const auto* names = GameEnum::GetAttribute<GameEditDisplayAttribute, Nation>(nation);
        m_Nationname.push_back(isChinese ? names->Name : names->Display);
    }
}

void SheetRankings::InitDropdown()
{
    m_Dropdown->SetOptions(m_Nationname);
    // A notifying setter would reach the listener from the constructor, which would take the
    // default for a choice and close the sheet.
    m_Dropdown->SetValueWithoutNotify(MainPlayer::Instance()->DropDownDefaultNation());
}

void SheetRankings::SetSelfName()
{
    if (const std::string name = m_Inputfield->Text(); !name.empty()) {
        MainPlayer& player = *MainPlayer::Instance();
        player.SetPlayerName(name);
        player.GetRankingList().GetMyself()->SetUserName(name);
    }
    CloseSheet();
}

void SheetRankings::SetSelfNation(int index)
{
    MainPlayer& player = *MainPlayer::Instance();
    player.SetDropDownDefaultNation(index);
    player.SetPlayerNation(FirstNation + index);
    // Read back from the player, so that both records hold the same nation.
    player.GetRankingList().GetMyself()->SetCountry(player.PlayerNation());
    CloseSheet();
}

void SheetRankings::PopTips(Engine::Transform* target)
{
    m_Tweener.Complete();
    // With a half height of 540 and a panel 800 high this gives 940, just enough to lift a centred
    // panel wholly out of the canvas.
    const float height = Gui::GuiCanvas::CanvasHalfHeight() + m_Info->Size().y / 2;
    m_Tweener = Entrances::Slide(*target, {0, height}, SlideSeconds);
}

} // namespace Client
