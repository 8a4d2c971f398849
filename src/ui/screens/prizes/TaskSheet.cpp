/*
 * Shows one mission's reward and pays it out. OpenSheet builds the sheet and then binds it through
 * Init, which also runs again when the bound mission is completed. A click first closes the sheet
 * and finishes the guide step, then pays out at once or leaves the payout to the callback of an
 * advertisement.
 */
#include "ui/screens/prizes/TaskSheet.h"

#include "framework/texts/GameText.h"
#include "platform/AdvManager.h"
#include "platform/AnalyticsEvents.h"
#include "player/MainPlayer.h"
#include "player/progress/ClientMission.h"
#include "ui/screens/guide/SheetGuide.h"
#include "ui/screens/parts/Entrances.h"
#include "ui/screens/parts/Labels.h"

namespace Client {

TaskSheet* TaskSheet::OpenSheet(ClientMission& mission)
{
    TaskSheet* sheet = SheetControl::OpenSheet("tasksheet");
    if (sheet)
        sheet->Init(mission);
    return sheet;
}

TaskSheet::TaskSheet(Engine::Transform* window) : SheetControl(window, SheetLevel::Two, SheetType::Task)
{
    SetLabel(*m_Everyday, "blue/title", GameTextID::TaskBtitle);
    SetLabel(*m_Everyday, "blue/details", GameTextID::TaskBinfo);
    SetLabel(*m_Everyday, "yellow/title", GameTextID::TaskYtitle);
    SetLabel(*m_Everyday, "yellow/details", GameTextID::TaskYinfo);
    SetLabel(*m_Everyday, "yellow/tips/Text", GameTextID::Tasktips);
    m_BlueBtn->SetText(GameText::GetText(GameTextID::TaskBtn1));
    m_YellowBtn->SetText(GameText::GetText(GameTextID::TaskBtn2));

    for (const auto& button : {m_BlueBtn, m_YellowBtn})
        button->FireOnClick([this](Gui::GuiButton* clicked, const std::any&) { OnClickBox_btn(clicked); });
    m_Everyday->Create<Gui::GuiButton>("Everyday_CloseBtn")->FireOnClick(Oned_Closebtn);
    // The mission may be completed while the sheet is open. Comparing pointers ignores other
    // missions, and a second Init enables the buttons.
    Listen(MainPlayer::Instance()->onMissionCompleted, [this](ClientMission* mission) {
        if (mission == m_CurrentMission.get())
            Init(*mission);
    });
    PopTips(m_Everyday->Window());
}

void TaskSheet::Init(ClientMission& mission)
{
    // Shared ownership keeps the mission alive after the player's list has dropped it.
    m_CurrentMission = mission.shared_from_this();
    const bool isDone = mission.IsCompleted();
    m_BlueBtn->SetEnable(isDone);
    m_YellowBtn->SetEnable(isDone);
    m_Status->SetText(isDone ? mission.MissionName() : GameText::GetText(GameTextID::NotGetTaskBox));
}

void TaskSheet::PopTips(Engine::Transform* target)
{
    // Finishing the running animation first stops two of them from working on the target at once.
    m_Tweener.Complete();
    m_Tweener = Entrances::Pop(*target);
    TaskShowMask();
}

void TaskSheet::TaskShowMask()
{
    const GuideItem* step = MainPlayer::Instance()->GetGuide().Current();
    if (step && step->guideType == GuideType::UseGiftBox)
        SheetGuide::ShowMask(m_BlueBtn.get(), HintArrow::Bottom, GameText::GetText(GameTextID::BoxBootPrompt));
}

void TaskSheet::GetRward(bool isFreeBox)
{
    // Tested again at payout, since time passes between the click and the end of a video. A box
    // opened meanwhile gives nothing more.
    if (!m_CurrentMission || !m_CurrentMission->IsCompleted() || m_CurrentMission->IsBoxOpened())
        return;
    MainPlayer& player = *MainPlayer::Instance();
    auto items = m_CurrentMission->DrawGift(isFreeBox);
    player.RemoveMisstion(m_CurrentMission.get());
    player.OpenTaskBox(std::move(items));
}

void TaskSheet::OnClickBox_btn(const Gui::GuiButton* button)
{
    CloseSheet();
    MainPlayer::Instance()->GetGuide().FinishGuide();
    if (button == m_BlueBtn.get()) {
        GetRward(true);
    } else {
        // The callback owns a share of the sheet, so the sheet and its mission survive the closing
        // above until the video is over.
        const auto self = std::static_pointer_cast<TaskSheet>(shared_from_this());
        AdvManager::OpenAd([self] { self->GetRward(false); }, AnalyticsEventName::AdvTask);
    }
}

} // namespace Client
