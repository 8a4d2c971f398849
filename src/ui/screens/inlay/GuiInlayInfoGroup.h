#pragma once

#include "player/items/HoleGroup.h"
#include "ui/controls/GuiButton.h"

namespace Client {

// The details of one chip with the buttons that sell and move it, and how full the bag is.
class GuiInlayInfoGroup : public Gui::GuiControl {
public:
    // A line for each value and each passive skill of a chip.
    class GuiScrollView : public Gui::GuiControl {
    public:
        explicit GuiScrollView(Engine::Transform* window);

        // Null leaves no lines.
        void ShowItem(const ClientChip* chip);
        void RemoveAll();
        void CreateItem(std::string text, Engine::Color color);

    private:
        using GuiShowItem = Gui::GuiText;

        std::shared_ptr<GuiShowItem> m_TempItem = Create<GuiShowItem>("Viewport/Content/Text");
        std::vector<std::shared_ptr<GuiShowItem>> m_Lines;
    };

    explicit GuiInlayInfoGroup(Engine::Transform* window);

    // Draws the bag's count.
    void RefreshUI();
    void ShowCount(int chipCount);
    // `part` is `MaxValue` for a chip in the bag. A null chip turns the buttons off.
    void ShowItem(ClientChip* chip, HolePart part);
    const ClientChip* ShownChip() const { return m_Chip.get(); }
    void RemoveAll() { m_ScrollView->RemoveAll(); }
    // Refuses a chip that is in a hole.
    static void SellChip(ClientChip& chip);

private:
    void OnClickSellBtn() const;
    void OnClickEquipBtn() const;

    std::shared_ptr<GuiScrollView> m_ScrollView = Create<GuiScrollView>("Scroll View");
    std::shared_ptr<Gui::GuiButton> m_SellBtn = Create<Gui::GuiButton>("sellBtn");
    std::shared_ptr<Gui::GuiButton> m_EquipBtn = Create<Gui::GuiButton>("equipBtn");
    std::shared_ptr<Gui::GuiText> m_Count = Create<Gui::GuiText>("count/Text");
    std::shared_ptr<Gui::GuiText> m_ClipName = Create<Gui::GuiText>("name");
    std::shared_ptr<Gui::GuiImage> m_Picture = Create<Gui::GuiImage>("slot/icon");
    std::shared_ptr<GuiControl> m_EmptyNote = Create<GuiControl>("empty");
    std::shared_ptr<ClientChip> m_Chip;
    HolePart m_HodePart = HolePart::MaxValue;
};

} // namespace Client
