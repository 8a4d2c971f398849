/*
 * Keeps one mission on view with its progress bar, name and light effect. Show takes shared
 * ownership of a mission and redraws; progress and completion events redraw only if they concern
 * that mission. When it is removed, the widget moves on to another mission or hides itself.
 */
#include "ui/screens/main/GuiMissionGroup.h"

#include "framework/Global.h"
#include "framework/texts/GameText.h"
#include "player/MainPlayer.h"
#include "player/progress/ClientMission.h"
#include "ui/screens/prizes/TaskSheet.h"

namespace Client {

GuiMissionGroup::GuiMissionGroup(Engine::Transform* window) : GuiControl(window)
{
    MainPlayer& player = *MainPlayer::Instance();
    Show(player.GetFirstMission());

    m_GetBtn->FireOnClick([this] { OnClickGetBtn(); });
    Listen(player.onMissionAccepted, [this](ClientMission* mission) { OnMissionAccepted(mission); });
    Listen(player.onMissionProgress, [this](ClientMission* mission) { OnMissionProgress(mission); });
    Listen(player.onMissionCompleted, [this](ClientMission* mission) { OnMissionCompleted(mission); });
    Listen(player.onMissionRemoved, [this](ClientMission* mission) { OnMissionRemoved(mission); });
}

void GuiMissionGroup::Show(ClientMission* mission)
{
    // Shared ownership keeps the mission alive for later events and clicks, even after the
    // player's list drops it.
    m_CurrentMission = mission ? mission->shared_from_this() : nullptr;
    RefreshCurrentMission();
}

void GuiMissionGroup::RefreshCurrentMission()
{
    SetVisible(m_CurrentMission != nullptr);
    if (!m_CurrentMission)
        return;

    const ClientMission& mission = *m_CurrentMission;
    const bool isDone = mission.IsCompleted();
    if (mission.GetMissionKind() == MissionKind::KillMonsterId) {
        // Its value is the monster's id, not a count.
        m_TaskProgress->SetFillAmount(isDone ? 1 : 0);
        m_TaskProgressText->SetText(GameText::GetText(isDone ? GameTextID::HasKillBoss : GameTextID::NotKillBoss));
    } else {
        // A finished mission fills the bar without a division; otherwise 3 of 10 gives 0.3, which
        // integer division would cut to 0.
        m_TaskProgress->SetFillAmount(
            isDone ? 1 : static_cast<float>(mission.CurValue()) / static_cast<float>(mission.MaxValue()));
        m_TaskProgressText->SetText(Engine::Format("{0}/{1}", mission.CurValue(), mission.MaxValue()));
    }
    m_Tips->SetText(mission.MissionName());
    m_Tips->SetColor(isDone ? Engine::Color::Yellow : Engine::Color::White);
    Global::ShowEffect(m_LightEffect, isDone);
}

void GuiMissionGroup::OnClickGetBtn()
{
    if (m_CurrentMission)
        TaskSheet::OpenSheet(*m_CurrentMission);
}

void GuiMissionGroup::OnMissionAccepted(ClientMission* mission)
{
    // A new mission does not push aside the one on view.
    if (!m_CurrentMission)
        Show(mission);
}

void GuiMissionGroup::OnMissionProgress(const ClientMission* mission)
{
    if (mission == m_CurrentMission.get())
        RefreshCurrentMission();
}

// The mission is still in the list.
void GuiMissionGroup::OnMissionRemoved(const ClientMission* mission)
{
    if (mission != m_CurrentMission.get())
        return;
    const MainPlayer& player = *MainPlayer::Instance();
    ClientMission* next = player.GetNextMission(mission);
    // After the last of three missions, the search wraps to the first.
    if (!next)
        next = player.GetFirstMission();
    // The removed mission is still listed, so wrapping to the first can return it; then no other
    // is left and the widget hides.
    Show(next == mission ? nullptr : next);
}

} // namespace Client
