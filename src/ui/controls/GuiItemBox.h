#pragma once

#include "ui/controls/GuiImage.h"

class DragIcon;
class DropIcon;

namespace Gui {

// A frame whose child "Icon" can be made a drag source and a drop target.
class GuiItemBox : public GuiImage {
public:
    explicit GuiItemBox(Engine::Transform* window);

    void EnableDrag(bool enable);
    void EnableDrop(bool enable);

private:
    Engine::Ref<DragIcon> m_DragIcon;
    Engine::Ref<DropIcon> m_DropIcon;
    std::shared_ptr<GuiImage> m_Icon;
};

} // namespace Gui
