#pragma once

#include "player/items/HoleGroup.h"
#include "ui/controls/GuiButton.h"

namespace Client {

// A place that shows a chip: a row of the bag, or a hole.
class GuiChipBox : public Gui::GuiButton {
public:
    // The box that a drag's user data stands for, or null.
    static GuiChipBox* FromUserData(const std::any& userData);

    explicit GuiChipBox(Engine::Transform* window);

    // `MaxValue` for a row of the bag.
    virtual HolePart GetHolePart() const = 0;
    // Null for an empty box.
    ClientChip* ChipData() const { return m_ChipData.get(); }
    virtual void SetChipData(ClientChip* chip);
    void ShowSelected(bool isSelected) { m_SelectImg->SetVisible(isSelected); }

protected:
    virtual void OnClickIcon();

    std::any AsUserData() { return Engine::Ref<GuiChipBox>(this); }
    GuiButton& Icon() const { return *m_Icon; }

private:
    std::shared_ptr<ClientChip> m_ChipData;
    std::shared_ptr<Gui::GuiText> m_LevelText = Create<Gui::GuiText>("icon/Text");
    std::shared_ptr<GuiImage> m_SelectImg = Create<GuiImage>("sel");
    std::shared_ptr<GuiButton> m_Icon = Create<GuiButton>("icon");
};

} // namespace Client
