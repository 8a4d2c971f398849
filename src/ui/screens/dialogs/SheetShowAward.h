#pragma once

#include "engine/animation/Tween.h"
#include "ui/SheetControl.h"
#include "ui/screens/parts/GuiViewGroup.h"

#include <vector>

namespace Client {

class ClientItem;

// The items of a prize.
class GuiShowInfo : public GuiViewGroup {
public:
    using GuiViewGroup::GuiViewGroup;

    void Show(const std::vector<std::shared_ptr<ClientItem>>& items);
    // Null gets no row.
    void ShowItem(int index, const ClientItem* item);
};

// Presents a prize of gold and items.
class SheetShowAward : public SheetButton<SheetShowAward> {
public:
    explicit SheetShowAward(Engine::Transform* window);

    // `action` runs when the player confirms, and may be empty.
    void ShowAward(int gold, const std::vector<std::shared_ptr<ClientItem>>& items, std::function<void()> action);
    void PopTips(Engine::Transform* target);

private:
    void OnClickConfirmBtn();

    std::shared_ptr<GuiShowInfo> m_ShowWindow = Create<GuiShowInfo>("window");
    std::shared_ptr<Gui::GuiButton> m_ConfirmBtn = Create<Gui::GuiButton>("window/confirm");
    std::shared_ptr<Gui::GuiImage> m_Goldbg = Create<Gui::GuiImage>("window/gold");
    std::shared_ptr<Gui::GuiText> m_Gold = Create<Gui::GuiText>("window/gold/Text");
    std::function<void()> m_OnOk;
    Engine::Tween m_Tweener;
};

} // namespace Client
