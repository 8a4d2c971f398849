/*
 * Runs the death screen's countdown and revival. OnUpdate lowers m_TimeDown, and at zero it
 * schedules the automatic revival; the button reads the same value to choose between a video and a
 * free revival. Every route ends in ReliveMainPlayer.
 */
#include "ui/screens/dialogs/SheetDead.h"

#include "battle/GameManager.h"
#include "engine/core/Time.h"
#include "framework/texts/GameText.h"
#include "platform/AdvManager.h"
#include "platform/AnalyticsEvents.h"
#include "ui/screens/parts/Entrances.h"
#include "ui/screens/parts/Labels.h"

#include <cmath>

namespace Client {

SheetDead* SheetDead::OpenSheet()
{
    SheetManager::CloseSheet(SheetLevel::Two, true);
    return OpenSheetFrom("sheetcommon", "SheetDead");
}

SheetDead::SheetDead(Engine::Transform* window) : SheetControl(window, SheetLevel::One, SheetType::Relive)
{
    SetLabel(*this, "Panel/title", GameTextID::Deadtitle);
    SetLabel(*this, "Panel/Desc", GameTextID::Deadtips);
    m_ReliveBtn->SetText(GameText::GetText(GameTextID::DeadBtnText));
    m_ReliveBtn->FireOnClick([this] { OnClickReliveButton(); });
    RefreshUI();
    Entrances::Grow(*window);
}

void SheetDead::RefreshUI()
{
    // Rounds up, so 59.2 reads 60 and 0 appears only when the wait is over. The dial takes the
    // fraction left: 30 of 60 seconds fills half.
    m_CountDown->SetText(std::to_string(Engine::ToInt(std::ceil(m_TimeDown))));
    m_Dial->SetFillAmount(m_TimeDown / WaitSeconds);
    m_VideoMark->SetVisible(m_TimeDown > 0);
}

void SheetDead::OnUpdate(Gui::ControlBehaviour*)
{
    if (m_TimeDown <= 0 || !Window())
        return;
    m_TimeDown -= Engine::Time::DeltaTime();
    if (m_TimeDown <= 0) {
        // Clamped for the display. The check at the top now returns early, so the timer is
        // scheduled just once.
        m_TimeDown = 0;
        m_ReliveTimer = Framework::ScheduleManager::Schedule(Guard([this] { ReliveMainPlayer(); }), AutoReliveSeconds);
    }
    RefreshUI();
}

void SheetDead::OnClickReliveButton()
{
    if (m_TimeDown <= 0)
        ReliveMainPlayer();
    else
        AdvManager::OpenAd(Guard([this] { ReliveMainPlayer(); }), AnalyticsEventName::AdvRelive);
}

void SheetDead::ReliveMainPlayer()
{
    // Stops the pending automatic revival, so a click is not followed by a second one.
    CloseReliveTimer();
    GameManager::Instance().ReliveMainPlayer();
    CloseSheet();
}

} // namespace Client
