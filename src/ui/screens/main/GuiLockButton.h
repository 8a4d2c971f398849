#pragma once

#include "ui/controls/GuiButton.h"

namespace Client {

// A button that takes no clicks while it shows its child "lock".
class GuiLockButton : public Gui::GuiButton {
public:
    explicit GuiLockButton(Engine::Transform* window) : GuiButton(window) {}

    bool Lock() const { return m_LockImg->Visible(); }
    void SetLock(bool isLocked);
    // Bursts the lock.
    void Unlock();

private:
    std::shared_ptr<GuiImage> m_LockImg = Create<GuiImage>("lock");
};

// A lock button that leads to a bag, with badges for something new in it and for no room left.
class GuiTipsButton : public GuiLockButton {
public:
    explicit GuiTipsButton(Engine::Transform* window);

    bool NewVisible() const { return m_NewFlag->Visible(); }
    void SetNewVisible(bool visible) { m_NewFlag->SetVisible(visible); }
    bool FullVisible() const { return m_FullFlag->Visible(); }
    void SetFullVisible(bool visible) { m_FullFlag->SetVisible(visible); }

private:
    std::shared_ptr<GuiImage> m_NewFlag = Create<GuiImage>("new");
    std::shared_ptr<GuiImage> m_FullFlag = Create<GuiImage>("full");
};

} // namespace Client
