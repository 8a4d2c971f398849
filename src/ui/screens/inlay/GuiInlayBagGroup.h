#pragma once

#include "ui/screens/inlay/GuiChipBox.h"
#include "ui/screens/parts/GuiViewGroup.h"

class MyDragItem;

namespace Client {

// The chips in the bag. A long press lifts one out, and a chip from a hole can be dropped anywhere on the list.
class GuiInlayBagGroup : public GuiViewGroup {
public:
    class GuiChipItem : public GuiChipBox {
    public:
        explicit GuiChipItem(Engine::Transform* window);

        HolePart GetHolePart() const override { return HolePart::MaxValue; }
        void SetChipData(ClientChip* chip) override;
        // Rings the chip that the tutorial is about.
        void ShowGuide(bool isShown);

    private:
        Engine::Ref<MyDragItem> m_MyDrag;
        std::shared_ptr<GuiImage> m_Arrows = Create<GuiImage>("arrows");
        std::shared_ptr<Gui::GuiText> m_Tips = Create<Gui::GuiText>("guidetips");
        std::shared_ptr<GuiImage> m_Circle = Create<GuiImage>("circle");
    };

    explicit GuiInlayBagGroup(Engine::Transform* window);

    // Best first.
    void RefreshUI();
    void AddItem(ClientChip& chip);
    void RemoveItem(const ClientChip& chip);
    // Null when either is null.
    GuiChipItem* CreateChipItem(Engine::SceneObject* object, ClientChip* chip);

private:
    static void OnItemDrop(const GuiChipBox* source);
};

} // namespace Client
