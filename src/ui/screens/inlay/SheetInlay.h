#pragma once

#include "ui/SheetControl.h"

namespace Client {

class ClientChip;
class ClientItem;
class GuiChipBox;
class GuiInlayBagGroup;
class GuiInlayHoleGroup;
class GuiInlayInfoGroup;
enum class HolePart;

// The machine's chip holes, the chip bag, and the details of the chip that is chosen.
class SheetInlay : public SheetButton<SheetInlay> {
public:
    explicit SheetInlay(Engine::Transform* window);

    // Null selects nothing.
    void ShowInfo(GuiChipBox* box);

private:
    void OnBlankSpace();
    void OnMPObtainItem(ClientItem& item);
    void OnMPRemoveItem(ClientItem& item);
    void OnHoleChipChanged(HolePart part, ClientChip* chip);

    std::shared_ptr<GuiInlayHoleGroup> m_HoleGroup;
    std::shared_ptr<GuiInlayBagGroup> m_BagGroup;
    std::shared_ptr<GuiInlayInfoGroup> m_InfoGroup;
    std::shared_ptr<GuiButton> m_CloseBtn = Create<GuiButton>("CloseBtn");
    Engine::Ref<GuiChipBox> m_SelectedChipBox;
};

} // namespace Client
