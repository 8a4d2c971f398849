#pragma once

#include "ui/controls/GuiButton.h"

namespace Client {

class ClientMission;

// Shows one mission at a time, with the treasure box that it pays.
class GuiMissionGroup : public Gui::GuiControl {
public:
    explicit GuiMissionGroup(Engine::Transform* window);

    Gui::GuiButton* GetGiftBtn() const { return m_GetBtn.get(); }
    // Null while there is none, and the widget is hidden.
    ClientMission* CurrentMission() const { return m_CurrentMission.get(); }
    void RefreshCurrentMission();

private:
    void Show(ClientMission* mission);
    void OnClickGetBtn();
    void OnMissionAccepted(ClientMission* mission);
    void OnMissionProgress(const ClientMission* mission);
    void OnMissionCompleted(const ClientMission* mission) { OnMissionProgress(mission); }
    void OnMissionRemoved(const ClientMission* mission);

    std::shared_ptr<Gui::GuiButton> m_GetBtn = Create<Gui::GuiButton>("item/btn");
    std::shared_ptr<Gui::GuiImage> m_TaskProgress = Create<Gui::GuiImage>("item/prop");
    std::shared_ptr<Gui::GuiText> m_TaskProgressText = Create<Gui::GuiText>("item/prop/Text");
    std::shared_ptr<Gui::GuiText> m_Tips = Create<Gui::GuiText>("item/tips");
    Engine::Ref<Engine::Transform> m_LightEffect = FindChild("item/UI_icon_baoxiang");
    std::shared_ptr<ClientMission> m_CurrentMission;
};

} // namespace Client
