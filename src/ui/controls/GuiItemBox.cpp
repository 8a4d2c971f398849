#include "ui/controls/GuiItemBox.h"

#include "ui/drag/DragIcon.h"
#include "ui/drag/DropIcon.h"

namespace Gui {

GuiItemBox::GuiItemBox(Engine::Transform* window) : GuiImage(window), m_Icon(Create<GuiImage>("Icon")) {}

void GuiItemBox::EnableDrag(bool enable)
{
    if (!enable)
        Engine::Destroy(std::exchange(m_DragIcon, nullptr).Get());
    else if (!m_DragIcon)
        m_DragIcon = m_Icon->AddComponent<DragIcon>();
}

void GuiItemBox::EnableDrop(bool enable)
{
    if (!enable) {
        Engine::Destroy(std::exchange(m_DropIcon, nullptr).Get());
    } else if (!m_DropIcon) {
        m_DropIcon = AddComponent<DropIcon>();
        m_DropIcon->Init(GetImage(), m_Icon->GetImage());
    }
}

} // namespace Gui
