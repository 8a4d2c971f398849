#pragma once

#include "ui/controls/GuiButton.h"
#include "ui/controls/GuiToggle.h"

#include <optional>

namespace Client {

class LevelData;

// Buys armour and attack levels, one tab for each.
class GuiUpgradePanel : public Gui::GuiControl {
public:
    // A tap on its button buys one level; holding it keeps buying.
    class UpgradeItem : public GuiControl {
    public:
        static constexpr float PRESS_DURATION = 0.2f; // seconds between purchases

        explicit UpgradeItem(Engine::Transform* window);

        void Init(const LevelData& level, std::shared_ptr<Gui::GuiText> levelText);
        // With `onlyGreenArrow`, only whether the player can afford the next level.
        void RefreshUI(bool onlyGreenArrow);
        void Upgarade();

    protected:
        void OnUpdate(Gui::ControlBehaviour*) override;
        void OnShow(bool) override { m_PressTime.reset(); }

    private:
        // Nothing at the highest level.
        std::optional<int> Price() const;
        void OnBtnDown() { m_PressTime = 0; }
        void OnBtnUp() { m_PressTime.reset(); }
        void OnClickBtn();

        const LevelData* m_LevelData = nullptr; // the main player's, for the whole run
        std::shared_ptr<Gui::GuiText> m_ValueText = Create<Gui::GuiText>("Value/Text");
        std::shared_ptr<Gui::GuiText> m_CostText = Create<Gui::GuiText>("Cost/Text");
        std::shared_ptr<Gui::GuiButton> m_Btn = Create<Gui::GuiButton>("Button");
        std::shared_ptr<Gui::GuiText> m_LevelText;
        std::shared_ptr<Gui::GuiImage> m_GreenArrow = Create<Gui::GuiImage>("Button/arr");
        std::optional<float> m_PressTime; // seconds since the press or its last purchase
    };

    explicit GuiUpgradePanel(Engine::Transform* window);

    void RefreshUI(bool onlyGreenArrow);
    // The armour tab and the attack tab.
    void SetCheck1(bool isOn) { m_Check1->SetCheck(isOn); }
    void SetCheck2(bool isOn) { m_Check2->SetCheck(isOn); }

private:
    void OnCheckValueChanged();

    std::shared_ptr<Gui::GuiToggle> m_Check1 = Create<Gui::GuiToggle>("Check1");
    std::shared_ptr<Gui::GuiToggle> m_Check2 = Create<Gui::GuiToggle>("Check2");
    std::shared_ptr<UpgradeItem> m_Group1 = Create<UpgradeItem>("group1");
    std::shared_ptr<UpgradeItem> m_Group2 = Create<UpgradeItem>("group2");
};

} // namespace Client
