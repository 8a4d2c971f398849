#pragma once

#include "engine/animation/Tween.h"
#include "ui/SheetControl.h"

namespace Client {

class ClientMission;

// Offers a mission's reward: the plain boxes for free, or the better ones after a video.
class TaskSheet : public SheetControl<TaskSheet> {
public:
    static TaskSheet* OpenSheet(ClientMission& mission);

    explicit TaskSheet(Engine::Transform* window);

    // The boxes stay shut until the mission is complete.
    void Init(ClientMission& mission);
    void PopTips(Engine::Transform* target);
    // During the tutorial's gift box step, points at the free box.
    void TaskShowMask();
    // Opens the boxes and ends the mission. It needs no window, since a video outlasts the screen.
    void GetRward(bool isFreeBox);

private:
    void OnClickBox_btn(const Gui::GuiButton* button);
    static void Oned_Closebtn() { CloseSheet(); }

    std::shared_ptr<Gui::GuiImage> m_Everyday = Create<Gui::GuiImage>("Everyday");
    std::shared_ptr<Gui::GuiButton> m_BlueBtn = Create<Gui::GuiButton>("Everyday/blue/blue_Button");
    std::shared_ptr<Gui::GuiButton> m_YellowBtn = Create<Gui::GuiButton>("Everyday/yellow/yellow_Button");
    std::shared_ptr<Gui::GuiText> m_Status = Create<Gui::GuiText>("Everyday/status");
    std::shared_ptr<ClientMission> m_CurrentMission;
    Engine::Tween m_Tweener;
};

} // namespace Client
