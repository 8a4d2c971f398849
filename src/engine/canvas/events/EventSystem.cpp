/*
 * Turns each frame's input into hover, press, drag, click, drop and scroll calls on scene objects.
 * `ProcessInput` keeps one `Pointer` per pointer id, whose `PointerEvent` lasts from frame to
 * frame and is shared by the handlers of a gesture. For every input a raycast first updates the
 * hover chain, and presses and releases then take their targets from it. Handlers run in the
 * middle of these steps and may redirect the event's targets.
 */
#include "engine/canvas/events/EventSystem.h"

#include "engine/backend/Input.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/core/RunLocal.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <map>

namespace Engine {

namespace {

// The mouse or one finger.
class Pointer {
public:
    void Apply(const PointerInput& input)
    {
        m_Event.pointerId = input.pointer;
        m_Event.delta = input.position - std::exchange(m_Event.position, input.position);
        UpdateHover();
        if (m_IsDown && m_Event.delta != Vector2(0))
            Drag();
        if (input.kind == PointerInput::Kind::Move || input.button != MouseButton::Left)
            return;

        // A second press means that the release of the first one was lost.
        if (m_IsDown)
            Release(input.kind == PointerInput::Kind::Up);
        // A lifted finger hovers over nothing, but only after `Release` has used the hovered
        // object for its click or drop. The mouse goes on hovering.
        if (input.kind == PointerInput::Kind::Down)
            Press();
        else if (input.pointer != PointerInput::Mouse)
            HoverOver(nullptr);
    }

    // Elements come and go under a pointer that rests.
    void Refresh()
    {
        if (m_IsDown)
            UpdateHover();
    }

    void Scroll(Vector2 notches)
    {
        UpdateHover();
        m_Event.scrollDelta = notches;
        EventSystem::Send(EventSystem::FindHandler<IScrollHandler>(m_Event.pointerEnter), &IScrollHandler::OnScroll,
                          m_Event);
        m_Event.scrollDelta = {};
    }

private:
    void UpdateHover()
    {
        const Graphic* hit = EventSystem::Raycast(m_Event.position);
        // Set before the exit and enter calls, which thus see the new camera. Without a hit the
        // last one stays.
        if (hit)
            m_Event.enterCamera = hit->GetCanvas()->WorldCamera();
        HoverOver(hit ? hit->GetSceneObject() : nullptr);
    }

    void HoverOver(SceneObject* target)
    {
        // A destroyed target leaves `pointerEnter` null, just like hovering over nothing. The
        // second test still lets its ancestors in `m_Hovered` get their exit.
        if (target == m_Event.pointerEnter && (target || m_Hovered.empty()))
            return;
        m_Event.pointerEnter = target;
        std::vector<Ref<SceneObject>> chain;
        for (const Transform* t = target ? target->GetTransform() : nullptr; t; t = t->Parent())
            chain.emplace_back(t->GetSceneObject());

        // Only the difference between the chains is sent, exits first. Between two buttons of one
        // panel, the first hears an exit, the second an enter and the panel nothing.
        const auto before = std::exchange(m_Hovered, chain);
        for (SceneObject* object : before)
            if (std::ranges::count(chain, object, &Ref<SceneObject>::Get) == 0)
                EventSystem::Send(object, &IPointerExitHandler::OnPointerExit, m_Event);
        for (SceneObject* object : chain)
            if (std::ranges::count(before, object, &Ref<SceneObject>::Get) == 0)
                EventSystem::Send(object, &IPointerEnterHandler::OnPointerEnter, m_Event);
    }

    void Press()
    {
        SceneObject* hit = m_Event.pointerEnter;
        m_IsDown = true;
        m_Event.delta = {};
        m_Event.pressPosition = m_Event.position;
        m_Event.pressCamera = m_Event.enterCamera;
        // Stored before the calls below, so that `OnPointerDown` can redirect them. The drag
        // target is settled here too, wherever the pointer goes later.
        m_Event.pointerPress = EventSystem::FindHandler<IPointerDownHandler>(hit);
        m_Event.pointerDrag = EventSystem::FindHandler<IDragHandler>(hit);
        m_ClickTarget = EventSystem::FindClickHandler(hit);

        // A press on a part of a button is a press on the button too.
        m_AlsoPressed = m_ClickTarget.Get() == m_Event.pointerPress.Get() ? nullptr : m_ClickTarget.Get();
        EventSystem::Send(m_Event.pointerPress, &IPointerDownHandler::OnPointerDown, m_Event);
        EventSystem::Send(m_AlsoPressed, &IPointerDownHandler::OnPointerDown, m_Event);
    }

    void Drag()
    {
        if (!m_Event.pointerDrag)
            return;
        // Measured from the press, not from the last event: after a press at (100, 100), (106,
        // 107) is about 9.2 pixels away and waits, while (106, 108) is 10 away and starts the
        // drag.
        if (!m_Event.dragging) {
            if (glm::distance(m_Event.position, m_Event.pressPosition) < EventSystem::DragThreshold)
                return;
            m_Event.dragging = true;
            m_ClickTarget = nullptr;
            EventSystem::Send(m_Event.pointerDrag, &IBeginDragHandler::OnBeginDrag, m_Event);
            // Read after `OnBeginDrag`, which may have handed the drag to another object. A press
            // on the drag's object lasts until the release.
            LiftPresses(m_Event.pointerDrag);
        }
        EventSystem::Send(m_Event.pointerDrag, &IDragHandler::OnDrag, m_Event);
    }

    // Ends the press for everything but `keeper`.
    void LiftPresses(const SceneObject* keeper)
    {
        for (Ref<SceneObject>* pressed : {&m_Event.pointerPress, &m_AlsoPressed}) {
            if (pressed->Get() != keeper) {
                EventSystem::Send(*pressed, &IPointerUpHandler::OnPointerUp, m_Event);
                *pressed = nullptr;
            }
        }
    }

    void Release(bool counts)
    {
        LiftPresses(nullptr);
        // After a lost release nothing is dropped or clicked, but `OnPointerUp` and, in a drag,
        // `OnEndDrag` still go out.
        SceneObject* hit = counts ? m_Event.pointerEnter.Get() : nullptr;
        if (m_Event.dragging) {
            EventSystem::Send(EventSystem::FindHandler<IDropHandler>(hit), &IDropHandler::OnDrop, m_Event);
            EventSystem::Send(m_Event.pointerDrag, &IEndDragHandler::OnEndDrag, m_Event);
        } else if (EventSystem::FindClickHandler(hit) == m_ClickTarget) {
            EventSystem::Send(m_ClickTarget, &IPointerClickHandler::OnPointerClick, m_Event);
        }
        // Cleared last, so that the handlers above still find `dragging` and `pointerDrag` set.
        m_IsDown = m_Event.dragging = false;
        m_ClickTarget = m_Event.pointerDrag = nullptr;
    }

    PointerEvent m_Event;
    std::vector<Ref<SceneObject>> m_Hovered; // the ray target and its ancestors
    Ref<SceneObject> m_ClickTarget;
    Ref<SceneObject> m_AlsoPressed;
    bool m_IsDown = false;
};

struct State {
    // A count, since several systems may be enabled at once; input is handled while one is left.
    int runningSystems = 0;
    std::map<int, Pointer> pointers;
};

RunLocal<State> s_State;

} // namespace

Graphic* EventSystem::Raycast(Vector2 screenPoint, std::optional<int> layer)
{
    const std::vector<Canvas*> canvases = Canvas::InDrawingOrder();
    // What is drawn last lies on top, so the search runs backwards.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        if (Graphic* hit = (*canvas)->Raycast(screenPoint, layer))
            return hit;
    return nullptr;
}

SceneObject* EventSystem::FindClickHandler(SceneObject* hit)
{
    SceneObject* handler = FindHandler<IPointerClickHandler>(hit);
    // A refusal ends the search: no handler further up gets the click instead.
    const bool refuses =
        handler && handler != hit && !handler->GetComponent<IPointerClickHandler>()->TakesClicksOnChildren();
    return refuses ? nullptr : handler;
}

void EventSystem::ProcessInput()
{
    State& state = *s_State;
    if (state.runningSystems == 0)
        return;
    for (auto& [id, pointer] : state.pointers)
        pointer.Refresh();
    for (const PointerInput& input : Input::PointerEvents())
        state.pointers[input.pointer].Apply(input);
    // Comes after the pointer events, so that the wheel acts at the mouse's newest position.
    if (Input::Wheel() != Vector2(0))
        state.pointers[PointerInput::Mouse].Scroll(Input::Wheel());
}

void EventSystem::OnEnable()
{
    ++s_State->runningSystems;
}

void EventSystem::OnDisable()
{
    --s_State->runningSystems;
}

} // namespace Engine
