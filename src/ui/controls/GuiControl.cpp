/*
 * Implements the handle that game code holds on a scene element. The constructor finds or adds the
 * element's ControlBehaviour and becomes its current control; JoinWindow, called once construction
 * is over, makes that behaviour a shared owner. SetPos, SetVisible and SetEnable change the
 * element first and then call the matching hook, so the hook sees the new state.
 */
#include "ui/controls/GuiControl.h"

#include "engine/canvas/widgets/Selectable.h"
#include "engine/core/Time.h"
#include "engine/core/text/Format.h"
#include "ui/GuiCanvas.h"

#include <stdexcept>

namespace Gui {

GuiControl::GuiControl(Engine::Transform* window) : m_Window(window)
{
    if (window) {
        m_ControlBehaviour = window->GetSceneObject()->GetOrAddComponent<ControlBehaviour>();
        // The control constructed last takes over the element's callbacks. Without a window there
        // is no behaviour, and only the creator's shared pointer keeps the control alive.
        m_ControlBehaviour->m_Control = this;
    }
}

GuiControl* GuiControl::GetParentControl() const
{
    // Gives the control constructed last on the parent element, or null if that element was never
    // wrapped.
    const ControlBehaviour* behaviour = ParentWindow() ? ParentWindow()->GetComponent<ControlBehaviour>() : nullptr;
    return behaviour ? behaviour->Control() : nullptr;
}

void GuiControl::SetParent(Engine::Transform* parent, bool worldPositionStays)
{
    m_Window->SetParent(parent, worldPositionStays);
}

Engine::Component* GuiControl::GetComponent(std::string_view typeName) const
{
    return GetSceneObject().GetComponent(typeName);
}

Engine::Component* GuiControl::AddComponent(std::string_view typeName)
{
    const Engine::ComponentType* type = Engine::ComponentTypes::Find(typeName);
    return type ? GetSceneObject().AddComponent(*type) : nullptr;
}

void GuiControl::CallOnPointerDown(Engine::PointerEvent& event)
{
    // The control's own hook runs before outside subscribers.
    OnPointerDown(event);
    onPointerDown(event);
}

void GuiControl::CallOnPointerUp(Engine::PointerEvent& event)
{
    OnPointerUp(event);
    onPointerUp(event);
}

void GuiControl::Destroy()
{
    if (Window())
        Engine::Destroy(&GetSceneObject());
    // The element lasts until the end of the frame, but from here Window() is null, so guarded
    // callbacks are skipped and another call destroys nothing.
    m_IsDestroyed = true;
}

bool GuiControl::Visible() const
{
    return Window() && GetSceneObject().ActiveSelf();
}

void GuiControl::SetVisible(bool visible)
{
    GetSceneObject().SetActive(visible);
    OnShow(visible);
}

bool GuiControl::Enable() const
{
    const auto* widget = GetComponent<Engine::Selectable>();
    return !widget || widget->Interactable();
}

void GuiControl::SetEnable(bool enable)
{
    if (auto* widget = GetComponent<Engine::Selectable>())
        widget->SetInteractable(enable);
    OnEnable(enable);
}

void GuiControl::SetPos(Vector3 position)
{
    m_Window->SetPosition(position);
    OnPosition(position);
}

Vector2 GuiControl::UIPos() const
{
    // Divides by the canvas scale: at a scale of 0.5, a world x of 100 becomes 200.
    return Vector2(Pos()) / Vector2(GuiCanvas::LScale());
}

void GuiControl::SetUIPos(Vector2 position)
{
    SetPos({GuiCanvas::ConvertUIValue(position), Pos().z});
}

void GuiControl::LookAt(Vector3 position)
{
    // Depth is ignored, so the window turns only within its plane: from (0, 0) towards (3, 4) the
    // up axis becomes (0.6, 0.8, 0).
    SetDirection({Engine::Normalized(Vector2(position - Pos())), 0});
}

Engine::RoutineHandle GuiControl::StartRoutine(Engine::Routine routine)
{
    return m_ControlBehaviour ? m_ControlBehaviour->StartRoutine(std::move(routine)) : Engine::RoutineHandle();
}

Engine::RoutineHandle GuiControl::StartRotation(Vector3 start, Vector3 end, float seconds,
                                                std::function<void(GuiControl*)> onDone, float delay)
{
    return StartRoutine(Rotate(this, start, end, seconds, std::move(onDone), delay));
}

void GuiControl::DropCallbacks()
{
    m_Connections.Clear();
    onPointerDown.Clear();
    onPointerUp.Clear();
}

void GuiControl::JoinWindow()
{
    if (m_ControlBehaviour)
        m_ControlBehaviour->Keep(shared_from_this());
}

Engine::Transform* GuiControl::RequireChild(std::string_view path) const
{
    Engine::Transform* child = FindChild(path);
    if (!child)
        throw std::runtime_error(Engine::Format("{0} has no child \"{1}\"", m_Window->Path(), path));
    return child;
}

Engine::Routine GuiControl::Rotate(Engine::Ref<GuiControl> self, Vector3 start, Vector3 end, float seconds,
                                   std::function<void(GuiControl*)> onDone, float delay)
{
    if (delay > 0)
        co_await Engine::Seconds(delay);
    float elapsed = 0;
    // Runs at least once and ends when the elapsed time reaches `seconds`, so the last fraction is
    // 1 or more. With 0.1 seconds and frames of 0.04, the fractions are 0.4, 0.8 and 1.2.
    do {
        elapsed += Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
        // The control may have gone during the wait, or during the delay before it. The routine
        // then ends without calling onDone.
        if (!self)
            co_return;
        self->SetLRotation(Engine::FromEuler(Engine::Lerp(start, end, elapsed / seconds)));
    } while (elapsed < seconds);
    if (onDone)
        onDone(self);
}

} // namespace Gui
