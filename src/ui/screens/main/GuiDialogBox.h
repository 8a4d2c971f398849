#pragma once

#include "framework/schedule/ScheduleManager.h"
#include "ui/controls/GuiButton.h"

namespace Client {

class DungeonReference;

// Someone's words before a stage, typed out letter by letter.
class GuiDialogBox : public Gui::GuiImage {
public:
    explicit GuiDialogBox(Engine::Transform* window);

    void ShowText(const DungeonReference* row);

protected:
    void OnUpdate(Gui::ControlBehaviour*) override;

private:
    void Hide();
    void OnClickKnow();

    std::shared_ptr<GuiImage> m_Icon = Create<GuiImage>("head/icon");
    std::shared_ptr<Gui::GuiText> m_Name = Create<Gui::GuiText>("head/Name");
    std::shared_ptr<GuiImage> m_Country = Create<GuiImage>("head/country");
    std::shared_ptr<Gui::GuiText> m_DialogText = Create<Gui::GuiText>("Text");
    std::shared_ptr<Gui::GuiButton> m_Know = Create<Gui::GuiButton>("mask/slip/knowbtn");
    const DungeonReference* m_DR = nullptr;
    float m_StartTime = 0; // seconds of typing so far
    int m_WordLength = 0;  // characters shown
    Framework::ScopedTask m_Timer;
};

} // namespace Client
