#pragma once

#include "ui/SheetControl.h"

namespace Client {

// Offers the supplies that gathered while the game was closed: plain ones, or better ones for a video. The hours
// stay owed until the player has answered, or the screen is pushed aside, which pays the plain ones.
class SheetOffline : public SheetControl<SheetOffline> {
public:
    static SheetOffline* OpenSheet();

    explicit SheetOffline(Engine::Transform* window);

    void Show(int hours);

protected:
    void OnDestroy(Gui::ControlBehaviour*) override;

private:
    void OnClickButton(const Gui::GuiButton* button);

    std::shared_ptr<Gui::GuiText> m_Desc = Create<Gui::GuiText>("Panel/Desc");
    std::shared_ptr<Gui::GuiButton> m_Btn1 = Create<Gui::GuiButton>("Panel/btn1");
    std::shared_ptr<Gui::GuiButton> m_Btn2 = Create<Gui::GuiButton>("Panel/btn2");
    std::shared_ptr<Gui::GuiButton> m_CloseBtn = Create<Gui::GuiButton>("Panel/close");
    bool m_AwaitsAnswer = false;
};

} // namespace Client
