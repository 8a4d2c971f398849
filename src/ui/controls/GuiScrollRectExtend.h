#pragma once

#include "ui/controls/GuiScrollRect.h"
#include "ui/scrolling/VHScrollRect.h"

namespace Gui {

// The same over a scroll view that reports its drags.
class GuiScrollRectExtend : public GuiScrollRect {
public:
    using GuiScrollRect::GuiScrollRect;

    VHScrollRect* GetScrollRect() const { return GetComponent<VHScrollRect>(); }
};

} // namespace Gui
