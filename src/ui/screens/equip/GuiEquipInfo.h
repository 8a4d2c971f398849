#pragma once

#include "ui/controls/GuiButton.h"

namespace Client {

class ClientEquip;
class GuiEquipInfoPassiveViewGroup;
class GuiEquipInfoPropertyViewGroup;
class GuiEquipInfoTitle;

// The details of one item, with the buttons that wear and sell it.
class GuiEquipInfo : public Gui::GuiImage {
public:
    explicit GuiEquipInfo(Engine::Transform* window);

    void Show(ClientEquip& equip);
    // Refuses what is worn.
    void SellEquip(ClientEquip& equip);

private:
    void OnClickEquipBtn(ClientEquip& equip);
    void OnClickSellBtn(ClientEquip& equip);

    std::shared_ptr<Gui::GuiButton> m_WearBtn = Create<Gui::GuiButton>("EquipBtn");
    std::shared_ptr<Gui::GuiButton> m_SellBtn = Create<Gui::GuiButton>("sellBtn");
    std::shared_ptr<GuiEquipInfoTitle> m_Title;
    std::shared_ptr<GuiEquipInfoPropertyViewGroup> m_PropertyGroup;
    std::shared_ptr<GuiEquipInfoPassiveViewGroup> m_PassiveGroup;
};

} // namespace Client
