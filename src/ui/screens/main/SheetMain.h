/*
 * Declares the permanent battle screen and its handles to the controls in its window. Most handles
 * are bound by member initialisers that look a node up by path; the rest start null. The public
 * methods let other code refresh the money and stage displays, open a dialog, and reach single
 * buttons for the tutorial. The private On... methods are the reactions to clicks and to changes
 * in money, stage and unlocked functions; a stage change simply runs the public refresh again.
 */
#pragma once

#include "player/progress/UnlockFunction.h"
#include "ui/SheetControl.h"
#include "world/effects/GameEffect.h"

namespace Client {

// These types appear below only behind pointers, references and shared_ptr, for which a
// declaration is enough. Creating one in a member initialiser here would need its full header.
class ClientMission;
class DungeonReference;
class GuiDialogBox;
class GuiHammer;
class GuiLockButton;
class GuiMainWork;
class GuiMissionGroup;
class GuiUpgradePanel;
class StageReference;
// A scoped enum declared this way has int as its underlying type, so it can be passed by value
// below; its definition must keep that type.
enum class WeaponKind;

// The heads-up screen, open for the whole run. It lies beneath every other screen and takes the touches on the battle.
class SheetMain : public SheetControl<SheetMain> {
public:
    static SheetMain* OpenSheet();

    explicit SheetMain(Engine::Transform* window);

    void ShowDialog(const DungeonReference* row);
    // A gain also floats up beside the money.
    void RefreshMoneyUI(int change);
    void RefreshStageUI();

    // Where flying gold lands; it carries a ScaleBehaviour.
    Gui::GuiImage* MoneyIcon() const { return m_MoneyIcon.get(); }
    // Like the other button getters, this hands out a plain pointer, and the sheet's shared_ptr
    // remains the owner. A caller that keeps it must not outlive the control.
    Gui::GuiButton* RankingsArr() const { return m_RankingsArr.get(); }

    // What the tutorial points at.
    Gui::GuiButton* WeaponBtn() const;
    Gui::GuiButton* ArmorBtn() const;
    Gui::GuiButton* ChipBtn() const;
    Gui::GuiButton* GetGiftBtn() const;
    Gui::GuiButton* GetChallengeBtn() const { return m_ChallengeBtn.get(); }
    Gui::GuiButton* FindBulletButton(WeaponKind kind) const;
    // The mission whose box the gift button opens, or null.
    const ClientMission* ShownMission() const;

protected:
    void OnPointerDown(Engine::PointerEvent& event) override;

private:
    void ShowBossProgress(const StageReference& stage);
    void ShowChallenge();
    void ShowSoundSwitch(bool isOn);
    void SwitchSound(bool isOn);

    void OnMoneyChanged(int change);
    void OnStageChanged() { RefreshStageUI(); }
    void OnUnlockFunction(const UnlockFunction::ClientFunc& func);
    void OnClickSettingBtn(const Gui::GuiButton* button);
    void OnClickChallengeBtn();
    void OnClickTurntableBtn();
    void OnClickRankinsBtn();

    // The initialisers run in the order of declaration, after the base class has received the
    // window and before the body of the constructor. The strings name nodes below that window, so
    // renaming a node in the template means changing its string here.
    std::shared_ptr<Gui::GuiText> m_StageText = Create<Gui::GuiText>("top/stage/Text");
    std::shared_ptr<Gui::GuiText> m_StageLangText = Create<Gui::GuiText>("top/stage/Text1");
    std::shared_ptr<Gui::GuiText> m_MoneyText = Create<Gui::GuiText>("top/money/Text");
    std::shared_ptr<Gui::GuiImage> m_MoneyIcon = Create<Gui::GuiImage>("top/money");
    // Without an initialiser this handle is null until it is assigned, as are the work area,
    // upgrade panel, mission group, turntable button and hammer. Nothing may go through them
    // before that.
    std::shared_ptr<GuiDialogBox> m_DialogBox;
    std::shared_ptr<GuiMainWork> m_Work;
    std::shared_ptr<GuiUpgradePanel> m_Upgrade;
    std::shared_ptr<Gui::GuiImage> m_BossProgress = Create<Gui::GuiImage>("top/stage_progress/progress");
    std::shared_ptr<Gui::GuiImage> m_BossProgArr = Create<Gui::GuiImage>("top/stage_progress/xian");
    std::shared_ptr<GuiMissionGroup> m_MissionGroup;
    std::shared_ptr<Gui::GuiButton> m_QuitGameBtn = Create<Gui::GuiButton>("setting/quit");
    std::shared_ptr<Gui::GuiButton> m_OpenSoundBtn = Create<Gui::GuiButton>("setting/sound");
    std::shared_ptr<Gui::GuiButton> m_MuteSoundBtn = Create<Gui::GuiButton>("setting/mute");
    std::shared_ptr<Gui::GuiButton> m_RankingsBtn = Create<Gui::GuiButton>("setting/rank");
    std::shared_ptr<Gui::GuiButton> m_ViewBtn = Create<Gui::GuiButton>("setting/view");
    std::shared_ptr<GuiLockButton> m_TurntableBtn;
    std::shared_ptr<Gui::GuiButton> m_ChallengeBtn = Create<Gui::GuiButton>("ChallengeButton");
    // The sheet alone owns this effect, which is built on a node inside the challenge button.
    // Members are destroyed in reverse order, so it goes before the sheet lets go of that button.
    std::unique_ptr<GameEffect> m_ChallengeEffect = GameEffect::Create(FindChild("ChallengeButton/UI_icon_xuanshang"));
    std::shared_ptr<Gui::GuiImage> m_ChallengeProgress = Create<Gui::GuiImage>("ChallengeButton/progress");
    std::shared_ptr<Gui::GuiImage> m_ChallengeIcon = Create<Gui::GuiImage>("ChallengeButton/bg");
    std::shared_ptr<Gui::GuiText> m_ChallengeText = Create<Gui::GuiText>("ChallengeButton/bg/Text");
    std::shared_ptr<Gui::GuiText> m_ChallengeRegion = Create<Gui::GuiText>("top/Region");
    std::shared_ptr<GuiHammer> m_Hammer;
    std::shared_ptr<Gui::GuiButton> m_RankingsArr = Create<Gui::GuiButton>("setting/rank/arr");
};

} // namespace Client
