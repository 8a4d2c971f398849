#pragma once

#include "player/progress/Guide.h"
#include "ui/SheetControl.h"
#include "ui/screens/guide/HintArrow.h"

namespace Client {

class GuiGuideMask;
class GuiGuidePanel;

// Shows the current tutorial step: it darkens all but one control, and each screen on the way moves the hole on.
// A step that the player cannot get on with is withdrawn, so the mask never holds anyone prisoner.
class SheetGuide : public SheetButton<SheetGuide> {
public:
    // Long enough for a screen to slide in and place the mask.
    static constexpr float PatienceSeconds = 1;

    // Closes the secondary screens first.
    static SheetGuide* OpenSheet(const GuideItem& step);
    // Does nothing while no step is on screen.
    static void ShowMask(Gui::GuiControl* control, HintArrow side, const std::string& description);

    explicit SheetGuide(Engine::Transform* window);

    void Init(const GuideItem& step);
    void OpenMask(Gui::GuiControl* control, HintArrow side, const std::string& description);
    // Points at the button of the main screen that leads to the item.
    void ShowUse(ClientItem* item);
    void FirstTaskBoxHide();

protected:
    void OnUpdate(Gui::ControlBehaviour*) override;

private:
    bool IsStepPossible() const;
    bool CanTouch(const Gui::GuiControl* control) const;

    std::shared_ptr<GuiGuidePanel> m_Panel;
    std::shared_ptr<GuiGuideMask> m_Mask;
    GuideItem m_Step;
    // A click on the control must move the mask or end the step.
    Engine::Connection m_ClickWatch;
    bool m_IsAnswered = false;
    float m_StuckSeconds = 0;
};

} // namespace Client
