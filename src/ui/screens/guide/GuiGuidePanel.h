/*
 * An image panel with an icon, a text and a button; SheetGuide hands it the step's item through
 * Show and then aims the tutorial's mask at the button that RewardBtn exposes.
 */
#pragma once

#include "ui/controls/GuiButton.h"

namespace Client {

class ClientItem;

// Presents the item that a tutorial step is about.
class GuiGuidePanel : public Gui::GuiImage {
public:
    explicit GuiGuidePanel(Engine::Transform* window);

    static std::string GetTipsInfo(const ClientItem& item);

    Gui::GuiButton* RewardBtn() const { return m_RewardBtn.get(); }
    void Show(std::shared_ptr<ClientItem> item);
    void RefreshUI(const ClientItem& item);

private:
    void OnClickUseBtn(ClientItem* item);

    std::shared_ptr<GuiImage> m_Icon = Create<GuiImage>("icon");
    std::shared_ptr<Gui::GuiText> m_TipsInfo = Create<Gui::GuiText>("tips");
    std::shared_ptr<Gui::GuiButton> m_RewardBtn = Create<Gui::GuiButton>("But");
};

} // namespace Client
