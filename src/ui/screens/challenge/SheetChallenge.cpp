/*
 * Ties the challenge panel to the reward view: the panel reports each challenge it turns to
 * through Select, which shows that challenge's box.
 */
#include "ui/screens/challenge/SheetChallenge.h"

#include "player/MainPlayer.h"
#include "player/progress/ClientChallenge.h"
#include "ui/screens/challenge/GuiChallengeInfo.h"
#include "ui/screens/challenge/GuiChallengePanel.h"

namespace Client {

SheetChallenge::SheetChallenge(Engine::Transform* window)
    : SheetButton(window, SheetLevel::Two, SheetType::Challenge),
      m_Panel(Create<GuiChallengePanel>("Panel")),
      m_Info(Create<GuiChallengeInfo>("Info"))
{
    // Runs after both members exist, because SetCurrent calls back into Select, which uses m_Info.
    m_Panel->SetCurrent(MainPlayer::Instance()->GetCurrentChallenge());
    FireOnClick(CloseSheet);
    Create<Gui::GuiButton>("Info/closebtn")->FireOnClick(CloseSheet);
}

void SheetChallenge::Select(const ClientChallenge* current)
{
    if (current)
        m_Info->Show(current->BoxId());
}

} // namespace Client
