/*
 * Shows or clears the lock over a button, keeping its enabled state opposite to the lock image.
 */
#include "ui/screens/main/GuiLockButton.h"

#include "framework/Global.h"

namespace Client {

void GuiLockButton::SetLock(bool isLocked)
{
    m_LockImg->SetVisible(isLocked);
    SetEnable(!isLocked);
}

void GuiLockButton::Unlock()
{
    SetLock(false);
    Global::PlayUIEffect(Window(), {0, 0, -1}, "UI_jiesuo");
}

GuiTipsButton::GuiTipsButton(Engine::Transform* window) : GuiLockButton(window)
{
    // Hidden until the owner sets them.
    SetNewVisible(false);
    SetFullVisible(false);
}

} // namespace Client
