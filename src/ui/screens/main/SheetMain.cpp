/*
 * Runs the main game screen: money, stage and challenge displays, settings buttons and touches on
 * the battlefield. The constructor builds the child panels, sets their first state and subscribes
 * to money, stage and unlock events. Money changes redraw the amount and the upgrade arrows; a
 * stage refresh redraws the boss bar and then the challenge. A touch closes second-level sheets,
 * tries a hammer strike and, outside automatic mode, picks a new target. Unlocks go to the
 * turntable button or on to the work panel.
 */
#include "ui/screens/main/SheetMain.h"

#include "battle/GameManager.h"
#include "engine/Runtime.h"
#include "engine/core/Time.h"
#include "framework/Global.h"
#include "framework/SoundManager.h"
#include "framework/tables/battle/ChallengeReference.h"
#include "framework/tables/battle/StageReference.h"
#include "framework/texts/GameText.h"
#include "platform/AnalyticsEvents.h"
#include "player/MainPlayer.h"
#include "player/progress/ClientChallenge.h"
#include "ui/GuiCanvas.h"
#include "ui/hints/HintTextManager.h"
#include "ui/hints/ScrollHintText.h"
#include "ui/screens/challenge/SheetChallenge.h"
#include "ui/screens/dialogs/SheetPrompt.h"
#include "ui/screens/main/GuiDialogBox.h"
#include "ui/screens/main/GuiHammer.h"
#include "ui/screens/main/GuiMainWork.h"
#include "ui/screens/main/GuiMissionGroup.h"
#include "ui/screens/main/GuiUpgradePanel.h"
#include "ui/screens/parts/Labels.h"
#include "ui/screens/prizes/SheetTurntable.h"
#include "ui/screens/records/SheetRankings.h"
#include "ui/screens/records/SheetStatistics.h"
#include "world/effects/ScaleBehaviour.h"

namespace Client {

namespace {

constexpr float HammerPopupSeconds = 2;
// From the money text to where a gain starts to rise, in canvas units.
constexpr Vector2 GainOffset{80, -60};

} // namespace

SheetMain* SheetMain::OpenSheet()
{
    return SheetControl::OpenSheet("mainsheet");
}

SheetMain::SheetMain(Engine::Transform* window)
    : SheetControl(window, SheetLevel::One, SheetType::Main),
      m_DialogBox(Create<GuiDialogBox>("Dialog")),
      m_Work(Create<GuiMainWork>("work")),
      m_Upgrade(Create<GuiUpgradePanel>("upgrade")),
      m_MissionGroup(Create<GuiMissionGroup>("mission")),
      m_TurntableBtn(Create<GuiLockButton>("TurntableButton")),
      m_Hammer(Create<GuiHammer>("hammer_crit"))
{
    MainPlayer& player = *MainPlayer::Instance();
    SetAsFirstSibling();

    SetLabel(*this, "TurntableButton/Text", GameTextID::Turntabletips);
    // An unlock made before this sheet opened raises no event here, so the lock is read from the
    // player.
    m_TurntableBtn->SetLock(!player.GetUnlockFunction().CheckUnlock(UnlockFuncKind::Lottery));
    m_RankingsArr->SetVisible(false);
    m_Hammer->SetVisible(false);
    m_MoneyIcon->AddComponent<Framework::ScaleBehaviour>();
    // Only draws the present state; SwitchSound would also write it back to the sound manager.
    ShowSoundSwitch(Framework::SoundManager::Instance().SoundSwitch());

    // The four share one handler, which tells them apart by pointer.
    for (const auto& button : {m_QuitGameBtn, m_OpenSoundBtn, m_MuteSoundBtn, m_ViewBtn})
        button->FireOnClick([this](Gui::GuiButton* clicked, const std::any&) { OnClickSettingBtn(clicked); });
    m_ChallengeBtn->FireOnClick([this] { OnClickChallengeBtn(); });
    m_TurntableBtn->FireOnClick([this] { OnClickTurntableBtn(); });
    m_RankingsBtn->FireOnClick([this] { OnClickRankinsBtn(); });

    Listen(player.onMoneyChanged, [this](MainPlayer*, int change) { OnMoneyChanged(change); });
    Listen(GameManager::Instance().onStageBegin, [this](Battle&, Stage&) { OnStageChanged(); });
    Listen(player.onUnlockFunction, [this](UnlockFunction::ClientFunc* func) { OnUnlockFunction(*func); });
    // A change of 0 draws the amount without a rising gain text.
    RefreshMoneyUI(0);
}

Gui::GuiButton* SheetMain::WeaponBtn() const
{
    return m_Work->WeaponBtn();
}

Gui::GuiButton* SheetMain::ArmorBtn() const
{
    return m_Work->ArmorBtn();
}

Gui::GuiButton* SheetMain::ChipBtn() const
{
    return m_Work->InlayBtn();
}

Gui::GuiButton* SheetMain::GetGiftBtn() const
{
    return m_MissionGroup->GetGiftBtn();
}

// Null when no button has the kind.
Gui::GuiButton* SheetMain::FindBulletButton(WeaponKind kind) const
{
    return m_Work->FindBulletButton(kind);
}

const ClientMission* SheetMain::ShownMission() const
{
    return m_MissionGroup->CurrentMission();
}

void SheetMain::ShowDialog(const DungeonReference* row)
{
    m_DialogBox->ShowText(row);
}

// Losses and 0 stop after the texts, so only a gain makes a rising number.
void SheetMain::RefreshMoneyUI(int change)
{
    m_StageLangText->SetText(GameText::GetText(GameTextID::Area));
    m_MoneyText->SetText(Global::ConvertNumber(MainPlayer::Instance()->Money()));
    if (change <= 0)
        return;

    // The offset is in canvas units, so it is converted before it is added to the position.
    const Vector3 start = m_MoneyText->Pos() + Vector3(Gui::GuiCanvas::ConvertUIValue(GainOffset), 0);
    const Framework::HintInfo rise(1, 1.6f, 0.2f, {-20, 60}, 0.2f, 0.1f);
    Framework::HintTextManager::ShowText(m_MoneyText->ParentWindow(), start, "+" + std::to_string(change),
                                         Framework::FontIndex::GetItemFont, rise);
}

void SheetMain::RefreshStageUI()
{
    const int stageId = MainPlayer::Instance()->StageId();
    m_StageText->SetText(std::to_string(stageId));
    // A stage with no table row keeps the bar as it was; the challenge is still redrawn.
    if (const StageReference* stage = StageReference::GetReference(stageId))
        ShowBossProgress(*stage);
    ShowChallenge();
}

// Needs a maximum above 0, as the fill divides by it. At 3 of 10, 7 stages are left and the fill
// is 0.3.
void SheetMain::ShowBossProgress(const StageReference& stage)
{
    const int stagesLeft = stage.GetBossMaxValue() - stage.GetBossCurValue();
    const float fill = static_cast<float>(stage.GetBossCurValue()) / static_cast<float>(stage.GetBossMaxValue());
    m_BossProgress->SetFillAmount(fill);

    // With no stages left the bar is full, so the marker hides and its position is left alone.
    m_BossProgArr->SetVisible(stagesLeft != 0);
    if (stagesLeft != 0) {
        Vector3 marker = m_BossProgArr->LPos();
        // Measures from the bar's centre: with a width of 200, a fill of 0.3 gives 200 * (0.3 -
        // 0.5) = -40, and a fill of 0.5 gives 0.
        marker.x = m_BossProgress->MainWindow()->Size().x * (fill - 0.5f);
        m_BossProgArr->SetLPos(marker);
    }

    // In the dungeon the boss text shows whatever the count.
    const bool isBossNear = stagesLeft == 0 || MainPlayer::Instance()->GetBattleField() == BattleField::Dungeon;
    Framework::ScrollHintText::ShowText(isBossNear ? GameText::GetText(GameTextID::MeetBoss)
                                                   : GameText::Format(GameTextID::MainTopProp, stagesLeft));
}

void SheetMain::ShowChallenge()
{
    MainPlayer& player = *MainPlayer::Instance();
    const ClientChallenge* challenge = player.GetCurrentChallenge();
    // Without a challenge the old icon and texts stay in place.
    if (!challenge)
        return;

    const float progress = challenge->GetProgress();
    m_ChallengeProgress->SetFillAmount(progress);
    m_ChallengeText->SetText(GameText::GetText(GameTextID::Challenge));
    m_ChallengeIcon->SetSprite(challenge->ChallengeRef()->GetIconSprite());
    m_ChallengeIcon->SetNativeSize();
    m_ChallengeRegion->SetText(GameText::Format(GameTextID::Region, challenge->ChallengeRef()->GetRegion()));

    if (m_ChallengeEffect) {
        m_ChallengeEffect->SetVisible(progress >= 1);
        // The step would close the offline screen and take away its choice; the next stage asks again.
        if (progress >= 1 && !SheetManager::FindSheet(SheetType::Offline))
            player.GetGuide().AddGuide(GuideType::UseChallenge);
    }
}

void SheetMain::OnPointerDown(Engine::PointerEvent& event)
{
    SheetManager::CloseSheet(SheetLevel::Two, true);

    MainPlayer& player = *MainPlayer::Instance();
    // ShowText ignores a null hammer, so a hit needs no test for a running burst here.
    if (player.HitMonster(MainWindow(), event.position))
        m_Hammer->ShowText(player.CurrentHammer(), HammerPopupSeconds);

    GameManager& game = GameManager::Instance();
    // In automatic mode the touch ends here: neither the manual time nor the target changes.
    if (game.CheckFightMode(FightMode::Auto))
        return;
    // Recorded even while the player is dead; only the choice of a target needs a live player.
    game.ManualTick = Engine::Time::Now();
    if (player.IsLive()) {
        const Vector3 touched = Gui::GuiCanvas::ScreenToWorldPos(event.position);
        player.SelectNewTarget(game.FindNearRole(RoleCamp::MonsterCamp, touched));
    }
}

void SheetMain::OnMoneyChanged(int change)
{
    // Money alone decides only what is affordable, so levels and prices are not redrawn.
    m_Upgrade->RefreshUI(true);
    RefreshMoneyUI(change);
}

void SheetMain::OnUnlockFunction(const UnlockFunction::ClientFunc& func)
{
    // The turntable button belongs to this sheet; other kinds go to the work panel, which ignores
    // those it has no button for.
    if (func.CheckKind(UnlockFuncKind::Lottery))
        m_TurntableBtn->Unlock();
    else
        m_Work->OnUnlockFunction(func);
}

void SheetMain::OnClickSettingBtn(const Gui::GuiButton* button)
{
    // The record is saved as the run ends, as for the window's close button.
    if (button == m_QuitGameBtn.get())
        SheetPrompt::OpenSheet("", GameText::GetText(GameTextID::QuitGame), Engine::Application::Quit, nullptr);
    else if (button == m_OpenSoundBtn.get())
        SwitchSound(false);
    else if (button == m_MuteSoundBtn.get())
        SwitchSound(true);
    else if (button == m_ViewBtn.get())
        SheetStatistics::OpenSheet();
}

void SheetMain::OnClickChallengeBtn()
{
    MainPlayer::Instance()->GetGuide().FinishGuide();
    SheetChallenge::OpenSheet();
}

void SheetMain::OnClickTurntableBtn()
{
    SheetTurntable::OpenSheet();
}

void SheetMain::OnClickRankinsBtn()
{
    Global::AnalyticsEvent(AnalyticsEventID::ClickButton, AnalyticsEventName::Rankings);
    SheetRankings::OpenSheet();
}

void SheetMain::ShowSoundSwitch(bool isOn)
{
    // One of the two shows at a time: the open button while sound is on, so a click on it switches
    // sound off.
    m_OpenSoundBtn->SetVisible(isOn);
    m_MuteSoundBtn->SetVisible(!isOn);
}

void SheetMain::SwitchSound(bool isOn)
{
    ShowSoundSwitch(isOn);
    Framework::SoundManager& sound = Framework::SoundManager::Instance();
    // Sound and music have separate switches but move together here.
    sound.SetSoundSwitch(isOn);
    sound.SetMusicSwitch(isOn);
}

} // namespace Client
