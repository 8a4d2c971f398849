#pragma once

#include "player/progress/UnlockFunction.h"
#include "ui/screens/inlay/GuiChipBox.h"

class DropIcon;

namespace Client {

// The machine's chip holes. Each takes a chip dropped from the bag or from another hole.
class GuiInlayHoleGroup : public Gui::GuiControl {
public:
    class GuiItemHole : public GuiChipBox {
    public:
        explicit GuiItemHole(Engine::Transform* window);

        HolePart GetHolePart() const override { return m_PartIndex; }
        void SetHolePart(HolePart part) { m_PartIndex = part; }
        void SetChipData(ClientChip* chip) override;
        // A locked hole takes neither clicks nor drops.
        bool GetLock() const { return m_LockImg->Visible(); }
        void SetLock(bool isLocked);

    protected:
        void OnEnable(bool isEnabled) override;

    private:
        void OnItemDrop(const GuiChipBox* source) const;

        HolePart m_PartIndex = HolePart::MaxValue;
        Engine::Ref<DropIcon> m_DropIcon;
        std::shared_ptr<GuiImage> m_LockImg = Create<GuiImage>("lock");
        std::shared_ptr<GuiImage> m_AddImg = Create<GuiImage>("add");
    };

    explicit GuiInlayHoleGroup(Engine::Transform* window);

    // Null empties the hole.
    void SetHoleChip(HolePart part, ClientChip* chip);

private:
    void OnHoleChipChanged(HolePart part, ClientChip* chip) { SetHoleChip(part, chip); }
    void OnUnlockFunction(const UnlockFunction::ClientFunc& func);
    void RefreshLocks();

    std::array<std::shared_ptr<GuiItemHole>, HoleGroup::HoleCount> m_Holes;
};

} // namespace Client
