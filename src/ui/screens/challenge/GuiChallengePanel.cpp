/*
 * Shows one challenge at a time and lets the player page to its neighbours or enter its dungeon.
 * SetCurrent picks the challenge, passes it to the parent sheet so that the reward box follows,
 * chooses between the two boss views and ends in RefreshUI, which fills the visible one. Clicks
 * come back through OnClickBtn to SetCurrent or Enter, and the end of a stage on the normal
 * battlefield refreshes the challenge on display.
 */
#include "ui/screens/challenge/GuiChallengePanel.h"

#include "battle/Battle.h"
#include "battle/GameManager.h"
#include "framework/Global.h"
#include "framework/tables/battle/ChallengeReference.h"
#include "framework/tables/items/BoxReference.h"
#include "framework/texts/GameText.h"
#include "player/MainPlayer.h"
#include "player/progress/ClientChallenge.h"
#include "ui/GuiCanvas.h"
#include "ui/screens/challenge/SheetChallenge.h"
#include "ui/screens/parts/Entrances.h"

namespace Client {

namespace {

constexpr int FinalChallengeId = 7;
constexpr float SlideSeconds = 0.3f;
constexpr std::string_view ModelBundle = "game_quorra/prefab/uirole";

} // namespace

GuiChallengePanel::GuiChallengePanel(Engine::Transform* window) : GuiControl(window)
{
    // The three buttons share one handler, which tells them apart by pointer.
    for (const auto& button : {m_LeftBtn, m_RightBtn, m_ChallengeBtn})
        button->FireOnClick([this](Gui::GuiButton* clicked, const std::any&) { OnClickBtn(clicked); });
    Listen(GameManager::Instance().onStageEnd, [this](Battle& battle, Stage&) { OnStageEnd(battle); });
    PopTips(window);
}

void GuiChallengePanel::SetCurrent(ClientChallenge* current)
{
    const MainPlayer& player = *MainPlayer::Instance();
    // With no challenges at all this stays null, and the panel keeps its previous look.
    m_Current = current ? current : player.GetChallenge(0);
    if (!m_Current)
        return;
    // Select reaches into the sheet's reward view, so SetCurrent must not run before the sheet has
    // created that view; the constructor here therefore leaves the first call to the sheet.
    GetParent<SheetChallenge>()->Select(m_Current);

    // A null neighbour handed back to SetCurrent would jump to the first challenge, so the button
    // on a side without a neighbour is disabled.
    m_LeftBtn->SetEnable(player.GetPrevChallenge(m_Current) != nullptr);
    m_RightBtn->SetEnable(player.GetNextChallenge(m_Current) != nullptr);

    const bool isFinal = m_Current->Id() == FinalChallengeId;
    // RefreshUI picks the view by its visibility, so this has to be set before it is called.
    m_Boss1->SetVisible(!isFinal);
    m_Boss2->SetVisible(isFinal);
    m_ChallengeBtn->SetText(GameText::GetText(isFinal ? GameTextID::Entrance : GameTextID::Challenge));
    m_Title->SetText(m_Current->ChallengeRef()->Name);
    RefreshUI();
}

void GuiChallengePanel::RefreshUI()
{
    if (!m_Current)
        return;
    if (m_Boss1->Visible())
        m_Boss1->RefreshUI(*m_Current);
    else
        m_Boss2->RefreshUI(*m_Current);
    m_ChallengeBtn->SetEnable(m_Current->CanChallenge());
}

void GuiChallengePanel::PopTips(Engine::Transform* target)
{
    // A slide still under way is completed first; otherwise its halfway position would be read
    // below as the resting place.
    m_Tweener.Complete();
    const float restingX = target->LocalPosition().x;
    // Slide takes an offset from the resting place, not a position. Resting at 100 with a half
    // width of 400 and a scale of 2, startX is -501 and the offset -601.
    const float startX = -(restingX + Gui::GuiCanvas::CanvasHalfWidth() + target->LocalScale().x / 2);
    m_Tweener = Entrances::Slide(*target, {startX - restingX, 0}, SlideSeconds);
}

void GuiChallengePanel::OnClickBtn(const Gui::GuiButton* button)
{
    const MainPlayer& player = *MainPlayer::Instance();
    if (button == m_LeftBtn.get())
        SetCurrent(player.GetPrevChallenge(m_Current));
    else if (button == m_RightBtn.get())
        SetCurrent(player.GetNextChallenge(m_Current));
    else if (m_Current)
        Enter();
}

void GuiChallengePanel::OnStageEnd(const Battle& battle)
{
    // Battles on other battlefields leave the panel as it is.
    if (battle.GetBattleField() == BattleField::Normal)
        RefreshUI();
}

void GuiChallengePanel::Enter()
{
    GameManager& game = GameManager::Instance();
    // If the running battle already belongs to this challenge, it is kept and the sheet merely
    // closes; a second battle is not created over it.
    if (const Battle* battle = game.CurrentBattle(); !battle || battle->GetDungeon() != m_Current)
        game.CreateBattle(BattleField::Dungeon, m_Current->ChallengeRef()->GetEnterStageId(), m_Current);
    SheetChallenge::CloseSheet();
}

GuiChallengePanel::GuiBoss::GuiBoss(Engine::Transform* window) : GuiImage(window)
{
    // The portrait stands in when the layout has no "model" child.
    m_BossIcon->SetVisible(!m_BossModel);
}

void GuiChallengePanel::GuiBoss::RefreshUI(const ClientChallenge& challenge)
{
    const ChallengeReference& row = *challenge.ChallengeRef();
    // With a model, the table's BossIcon names the prefab to load; without one, the row's sprite
    // is used.
    if (m_BossModel) {
        ShowModel(row.BossIcon);
    } else {
        m_BossIcon->SetSprite(row.GetBossSprite());
        m_BossIcon->SetNativeSize();
    }
    m_Name->SetText(row.BossName);
    m_Page->SetText(Engine::Format("{0}/{1}", challenge.Id(), ChallengeReference::Count()));
    m_WonStamp->SetVisible(challenge.IsCompleted());
}

void GuiChallengePanel::GuiBoss::ShowModel(const std::string& name)
{
    // The previous boss's model has to go first, or paging would pile models up under the same
    // parent.
    for (const Engine::Transform* shown : m_BossModel->Children())
        Engine::Destroy(shown->GetSceneObject());
    Global::CreateUI(ModelBundle, name, m_BossModel);
}

GuiChallengePanel::GuiBoss1::GuiBoss1(Engine::Transform* window) : GuiBoss(window)
{
    // The children are numbered from 1, star1 to star6, while the array starts at 0.
    for (int number = 1; auto& star : m_Stars)
        star = Create<GuiImage>(Engine::Format("starGroup/star{0}", number++));
}

void GuiChallengePanel::GuiBoss1::RefreshUI(const ClientChallenge& challenge)
{
    GuiBoss::RefreshUI(challenge);
    const auto arena = Global::LoadSprite("lairs", "arena_" + challenge.ChallengeRef()->MapName);
    // A map without its own arena picture falls back to the common one.
    SetSprite(arena ? arena : Global::LoadSprite("lairs", "arena"));
    // A star level of 2 shows the stars at index 0 and 1 and hides the other four.
    for (int index = 0; const auto& star : m_Stars)
        star->SetVisible(index++ < challenge.StarLevel());

    const float progress = challenge.GetProgress();
    // The bar takes the fraction and the label the percentage: 0.25 fills a quarter and reads 25%.
    m_Progress->SetFillAmount(progress);
    m_ProgressValue->SetText(Engine::Format("{0:f0}%", progress * 100));
    const BoxReference* box = BoxReference::GetReference(challenge.BoxId());
    m_BoxDesc->SetText(box ? box->Name : "");
}

} // namespace Client
