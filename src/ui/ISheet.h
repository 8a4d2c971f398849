#pragma once

namespace Gui {
class GuiControl;
}

namespace Client {

// Opening a screen closes the others of its level, except on level One.
enum class SheetLevel { One, Two, Three, Four, Five, MaxValue };

enum class SheetType {
    Main,
    Challenge,
    Relive,
    Offline,
    DungeonHint,
    Equip,
    Inlay,
    Guide,
    Stage,
    Task,
    Prompt,
    Rankings,
    Statistics,
    Turntable,
    ShowAward
};

class ISheet {
public:
    virtual ~ISheet() = default;

    virtual SheetLevel GetSheetLevel() const = 0;
    virtual SheetType GetSheetType() const = 0;
    virtual Gui::GuiControl* GetControl() = 0;
};

} // namespace Client
