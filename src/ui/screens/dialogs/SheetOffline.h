#pragma once

#include "ui/SheetControl.h"

namespace Client {

// Offers the supplies that gathered while the game was closed: plain ones, or better ones for a video.
class SheetOffline : public SheetControl<SheetOffline> {
public:
    static SheetOffline* OpenSheet();

    explicit SheetOffline(Engine::Transform* window);

    void Show(int hours);

private:
    void OnClickButton(const Gui::GuiButton* button);

    std::shared_ptr<Gui::GuiText> m_Desc = Create<Gui::GuiText>("Panel/Desc");
    std::shared_ptr<Gui::GuiButton> m_Btn1 = Create<Gui::GuiButton>("Panel/btn1");
    std::shared_ptr<Gui::GuiButton> m_Btn2 = Create<Gui::GuiButton>("Panel/btn2");
    std::shared_ptr<Gui::GuiButton> m_CloseBtn = Create<Gui::GuiButton>("Panel/close");
};

} // namespace Client
