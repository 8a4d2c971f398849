/*
 * Owns the controls wrapped around one element and forwards engine callbacks to the current one.
 * Each forward holds a shared pointer from LockControl while the hook runs. Teardown has two
 * steps: OnDestroy ends the listening connections, and the destructor clears the remaining
 * callbacks.
 */
#include "ui/controls/ControlBehaviour.h"

#include "ui/controls/GuiControl.h"

#include <typeinfo>

namespace Gui {

ControlBehaviour::~ControlBehaviour()
{
    // A stored handler may hold a shared pointer to its own control, a cycle that would keep both
    // alive after this list is gone.
    for (const auto& control : m_Kept)
        control->DropCallbacks();
}

GuiControl* ControlBehaviour::Control() const
{
    return m_Control;
}

void ControlBehaviour::Start()
{
    if (const auto control = LockControl())
        control->OnStart(this);
}

void ControlBehaviour::Update()
{
    if (const auto control = LockControl())
        control->OnUpdate(this);
}

void ControlBehaviour::OnDestroy()
{
    for (const auto& control : m_Kept)
        control->m_Connections.Clear();
    if (const auto control = LockControl())
        control->OnDestroy(this);
}

void ControlBehaviour::OnApplicationQuit()
{
    if (const auto control = LockControl())
        control->OnApplicationQuit();
}

void ControlBehaviour::OnPointerDown(Engine::PointerEvent& event)
{
    if (const auto control = LockControl())
        control->CallOnPointerDown(event);
}

void ControlBehaviour::OnPointerUp(Engine::PointerEvent& event)
{
    if (const auto control = LockControl())
        control->CallOnPointerUp(event);
}

void ControlBehaviour::Keep(std::shared_ptr<GuiControl> control)
{
    const GuiControl& newcomer = *control;
    // Compares the exact dynamic class, so a GuiTextButton does not push out a plain GuiButton on
    // the same element.
    std::erase_if(m_Kept, [&](const auto& kept) {
        const GuiControl& earlier = *kept;
        return typeid(earlier) == typeid(newcomer);
    });
    m_Kept.push_back(std::move(control));
}

// A hook may wrap its own element anew, which would otherwise free the control under it.
std::shared_ptr<GuiControl> ControlBehaviour::LockControl() const
{
    return m_Control ? m_Control->weak_from_this().lock() : nullptr;
}

} // namespace Gui
