#include "ui/screens/dialogs/SheetOffline.h"

#include "engine/Runtime.h"
#include "framework/texts/GameText.h"
#include "platform/AdvManager.h"
#include "platform/AnalyticsEvents.h"
#include "player/MainPlayer.h"
#include "ui/screens/parts/Entrances.h"
#include "ui/screens/parts/Labels.h"

namespace Client {

SheetOffline* SheetOffline::OpenSheet()
{
    return OpenSheetFrom("sheetcommon", "sheetoffline");
}

SheetOffline::SheetOffline(Engine::Transform* window) : SheetControl(window, SheetLevel::Two, SheetType::Offline)
{
    SetLabel(*this, "Panel/title", GameTextID::Offlinetitle);
    m_Btn1->SetText(GameText::GetText(GameTextID::OfflineBtn1));
    m_Btn2->SetText(GameText::GetText(GameTextID::OfflineBtn2));
    for (const auto& button : {m_Btn1, m_Btn2, m_CloseBtn})
        button->FireOnClick([this](Gui::GuiButton* clicked, const std::any&) { OnClickButton(clicked); });
    Entrances::Grow(*window);
}

void SheetOffline::Show(int hours)
{
    m_Desc->SetText(GameText::Format(GameTextID::GetOffLineGoods, hours));
    m_AwaitsAnswer = true;
}

// The fight goes on behind the screen, and a death or a tutorial step pushes it aside. At the end of a run the offer
// stands instead: the record still owes the hours, and the next start offers them again.
void SheetOffline::OnDestroy(Gui::ControlBehaviour*)
{
    if (std::exchange(m_AwaitsAnswer, false) && !Engine::Application::IsShuttingDown())
        MainPlayer::Instance()->ObtainOfflineReward(false);
}

void SheetOffline::OnClickButton(const Gui::GuiButton* button)
{
    MainPlayer& player = *MainPlayer::Instance();
    if (button == m_Btn1.get())
        player.ObtainOfflineReward(false);
    if (button == m_CloseBtn.get())
        player.GetOfflineData().Settle(); // declined
    // Without a video the offer stands, so that the supplies are not lost. A video cut short pays the plain ones.
    if (button == m_Btn2.get() &&
        !AdvManager::OpenAd([] { MainPlayer::Instance()->ObtainOfflineReward(true); }, AnalyticsEventName::AdvOffline,
                            [] { MainPlayer::Instance()->ObtainOfflineReward(false); }))
        return;
    m_AwaitsAnswer = false;
    CloseSheet();
}

} // namespace Client
