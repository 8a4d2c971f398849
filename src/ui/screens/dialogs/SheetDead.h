#pragma once

#include "framework/schedule/ScheduleManager.h"
#include "ui/SheetControl.h"

namespace Client {

// The death screen. For a minute only a video revives; then the button does, and soon after that it happens by itself.
class SheetDead : public SheetControl<SheetDead> {
public:
    static constexpr float WaitSeconds = 60;
    static constexpr float AutoReliveSeconds = 10;

    // Closes the secondary screens first.
    static SheetDead* OpenSheet();

    explicit SheetDead(Engine::Transform* window);

    void RefreshUI();
    // Closes the screen, whether or not the machine could be revived.
    void ReliveMainPlayer();
    void CloseReliveTimer() { m_ReliveTimer.Kill(); }

protected:
    void OnUpdate(Gui::ControlBehaviour*) override;
    void OnDestroy(Gui::ControlBehaviour*) override { CloseReliveTimer(); }

private:
    void OnClickReliveButton();

    float m_TimeDown = WaitSeconds;
    std::shared_ptr<Gui::GuiText> m_CountDown = Create<Gui::GuiText>("Panel/CountDown");
    std::shared_ptr<Gui::GuiImage> m_Dial = Create<Gui::GuiImage>("Panel/dial/fill");
    std::shared_ptr<Gui::GuiButton> m_ReliveBtn = Create<Gui::GuiButton>("Panel/ReliveBtn");
    std::shared_ptr<Gui::GuiImage> m_VideoMark = Create<Gui::GuiImage>("Panel/ReliveBtn/video");
    Framework::ScopedTask m_ReliveTimer;
};

} // namespace Client
