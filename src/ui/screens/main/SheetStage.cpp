/*
 * Plays a stage banner as a chain: one second sliding in to local x 0, two seconds at rest, one
 * second sliding out. Each step is started by the end of the one before.
 */
#include "ui/screens/main/SheetStage.h"

#include "ui/GuiCanvas.h"

namespace Client {

namespace {
constexpr float SlideSeconds = 1;
constexpr float PauseSeconds = 2;
} // namespace

void SheetStage::ShowStageAnimation(const std::string& text)
{
    // A slide or pause left from an earlier banner would otherwise run on and hide the new one too
    // early.
    m_Tweener.Kill();
    m_Pause.Kill();
    SetVisible(true);
    m_IsPlaying = true;
    m_StageText->SetText(text);

    // Only x is replaced, so the text keeps the height and depth it has in the template.
    Vector3 start = m_StageText->LPos();
    start.x = Gui::GuiCanvas::CanvasWidth();
    m_StageText->SetLPos(start);
    SlideTo(0, [this] { m_Pause = Framework::ScheduleManager::Schedule(Guard([this] { SlideOut(); }), PauseSeconds); });
}

void SheetStage::SlideOut()
{
    SlideTo(-Gui::GuiCanvas::CanvasWidth(), [this] {
        SetVisible(false);
        m_IsPlaying = false;
    });
}

void SheetStage::SlideTo(float x, std::function<void()> onArrived)
{
    m_Tweener = Engine::Tween::LocalMoveX(*m_StageText->Window(), x, SlideSeconds);
    m_Tweener.OnComplete(Guard(std::move(onArrived)));
}

} // namespace Client
