#pragma once

#include "framework/enums/ItemEnums.h"
#include "ui/SheetControl.h"
#include "ui/screens/parts/GuiViewGroup.h"

namespace Client {

// The machine's levels, and the totals of the weapon in use and the chips in the holes.
class GuiStatisticsView : public GuiViewGroup {
public:
    explicit GuiStatisticsView(Engine::Transform* window);

    void RefreshUI();
    void ShowItem(PropertyKind kind);
    // With the icon of the property `iconKind`; gives the text of the value.
    Gui::GuiText& ShowItem(std::string name, std::string value, PropertyKind iconKind);
};

class SheetStatistics : public SheetButton<SheetStatistics> {
public:
    explicit SheetStatistics(Engine::Transform* window);

private:
    std::shared_ptr<GuiStatisticsView> m_View = Create<GuiStatisticsView>("Panel");
};

} // namespace Client
