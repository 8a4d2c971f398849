#pragma once

#include "ui/SheetControl.h"
#include "ui/screens/equip/GuiEquipPanel.h"

namespace Client {

class GuiEquipInfo;

// Lists the weapons of the selected kind, or the pets and bodies, beside the details of the one that is chosen.
class SheetEquip : public SheetButton<SheetEquip> {
public:
    static SheetEquip* OpenSheet(EquipType type);

    explicit SheetEquip(Engine::Transform* window);

    // A list of weapons locks the weapon kind until the screen closes.
    void Init(EquipType type);
    void ShowInfo(GuiEquipPanel::GuiEquipItem* row, ClientEquip* equip);
    EquipType CurrentEquipType() const { return m_EquipPanel->SelectedType(); }

    void Destroy() override;

protected:
    void OnDestroy(Gui::ControlBehaviour* behaviour) override;

private:
    void ReleaseWeaponKind();
    void OnBlankSpace();
    void OnWeaponKindChanged();

    std::shared_ptr<GuiEquipPanel> m_EquipPanel = Create<GuiEquipPanel>("Panel");
    std::shared_ptr<GuiEquipInfo> m_EquipInfo;
    bool m_HoldsWeaponKind = false;
};

} // namespace Client
