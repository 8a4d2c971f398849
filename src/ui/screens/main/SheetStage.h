#pragma once

#include "engine/animation/Tween.h"
#include "framework/schedule/ScheduleManager.h"
#include "ui/SheetControl.h"

namespace Client {

// A banner that slides in from the right, waits, and leaves to the left.
class SheetStage : public SheetControl<SheetStage> {
public:
    explicit SheetStage(Engine::Transform* window) : SheetControl(window, SheetLevel::One, SheetType::Stage) {}

    // Starts afresh when a banner is still playing.
    void ShowStageAnimation(const std::string& text);
    bool IsPlaying() const { return m_IsPlaying; }

private:
    void SlideTo(float x, std::function<void()> onArrived);
    void SlideOut();

    std::shared_ptr<Gui::GuiText> m_StageText = Create<Gui::GuiText>("StageText");
    bool m_IsPlaying = false;
    Engine::Tween m_Tweener;
    Framework::ScopedTask m_Pause;
};

} // namespace Client
