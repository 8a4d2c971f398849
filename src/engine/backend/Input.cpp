/*
 * Gathers injected events and turns them into the input state of one frame. The Inject functions
 * add to `next`; BeginFrame makes that batch `current` and replays it in order to update buttons,
 * keys, touches and the mouse. The query functions only read the result, so an event injected
 * during a frame shows after the next BeginFrame. The spans they return point into this state and
 * should not be kept beyond that call.
 */
#include "engine/backend/Input.h"

#include "engine/backend/Window.h"
#include "engine/core/RunLocal.h"

namespace Engine::Input {

namespace {

// The state of up to 32 buttons or keys.
template <class Name>
struct Switches {
    std::uint32_t held = 0;
    std::uint32_t pressed = 0;
    std::uint32_t released = 0;

    // Key::Tab has the value 2, so its bit is 4. A value of 32 or more would not fit.
    static std::uint32_t Bit(Name name) { return 1u << static_cast<int>(name); }

    void Set(Name name, bool isDown)
    {
        (isDown ? pressed : released) |= Bit(name);
        // `held` keeps only the latest state, while the other two gather. A press and release in
        // one frame thus set both and leave `held` clear, and a quick tap is not lost.
        held = isDown ? held | Bit(name) : held & ~Bit(name);
    }
};

struct Happenings {
    std::vector<PointerInput> pointers;
    std::vector<KeyInput> keys;
    Vector2 wheel{0};
    // No value means no news, and an empty string means that the composition is over. BeginFrame
    // keeps the old text only in the first case.
    std::optional<std::string> composition;
};

struct InputState {
    Happenings next;
    Happenings current;
    Switches<MouseButton> buttons;
    Switches<Key> keys;
    // Empty until the first event, which therefore adds nothing to the delta.
    std::optional<Vector2> mouse;
    Vector2 mouseDelta{0};
    std::vector<Touch> touches;
    std::string composition;
};

RunLocal<InputState> s_State;

void TrackFinger(std::vector<Touch>& touches, const PointerInput& event)
{
    // A move or release of a finger that is not in the list is ignored. A second press of one that
    // is there only moves it.
    const auto touch = std::ranges::find(touches, event.pointer, &Touch::finger);
    if (touch == touches.end()) {
        if (event.kind == PointerInput::Kind::Down)
            touches.push_back({event.pointer, event.position});
    } else if (event.kind == PointerInput::Kind::Up) {
        touches.erase(touch);
    } else {
        touch->position = event.position;
    }
}

void TrackMouse(InputState& state, const PointerInput& event)
{
    // A finger that comes down has not moved there from where the last one lifted.
    const bool hasJumped = event.pointer != PointerInput::Mouse && event.kind == PointerInput::Kind::Down;
    // Adds up over the frame: going from x 10 to 12 and then to 15 gives 5.
    if (state.mouse && !hasJumped)
        state.mouseDelta += event.position - *state.mouse;
    state.mouse = event.position;
    if (event.kind != PointerInput::Kind::Move)
        state.buttons.Set(event.button, event.kind == PointerInput::Kind::Down);
}

} // namespace

void BeginFrame()
{
    InputState& state = *s_State;
    // Leaves an empty batch behind for what arrives during this frame.
    state.current = std::exchange(state.next, {});
    // Only `held` outlasts a frame; the fields not named start again at 0.
    state.buttons = {.held = state.buttons.held};
    state.keys = {.held = state.keys.held};
    state.mouseDelta = {};

    for (const PointerInput& event : state.current.pointers) {
        // Finger 0 passes through both trackers, the other fingers only through this one.
        if (event.pointer != PointerInput::Mouse)
            TrackFinger(state.touches, event);
        if (event.pointer == PointerInput::Mouse || event.pointer == 0)
            TrackMouse(state, event);
    }
    for (const KeyInput& event : state.current.keys)
        if (event.kind == KeyInput::Kind::Down || event.kind == KeyInput::Kind::Up)
            state.keys.Set(event.key, event.kind == KeyInput::Kind::Down);
    if (state.current.composition)
        state.composition = *state.current.composition;
}

std::span<const PointerInput> PointerEvents()
{
    return s_State->current.pointers;
}

std::span<const KeyInput> KeyEvents()
{
    return s_State->current.keys;
}

Vector2 MousePosition()
{
    return s_State->mouse.value_or(Vector2(0));
}

Vector2 MouseDelta()
{
    return s_State->mouseDelta;
}

bool IsButtonHeld(MouseButton button)
{
    return s_State->buttons.held & Switches<MouseButton>::Bit(button);
}

bool WasButtonPressed(MouseButton button)
{
    return s_State->buttons.pressed & Switches<MouseButton>::Bit(button);
}

bool WasButtonReleased(MouseButton button)
{
    return s_State->buttons.released & Switches<MouseButton>::Bit(button);
}

Vector2 Wheel()
{
    return s_State->current.wheel;
}

std::span<const Touch> Touches()
{
    return s_State->touches;
}

bool IsKeyHeld(Key key)
{
    return s_State->keys.held & Switches<Key>::Bit(key);
}

bool WasKeyPressed(Key key)
{
    return s_State->keys.pressed & Switches<Key>::Bit(key);
}

bool WasKeyReleased(Key key)
{
    return s_State->keys.released & Switches<Key>::Bit(key);
}

void StartTextInput(const Rect& field)
{
    Window::SetTextInput(field);
}

void StopTextInput()
{
    Window::SetTextInput(std::nullopt);
    // Takes effect at once, without waiting for BeginFrame.
    s_State->composition.clear();
}

const std::string& Composition()
{
    return s_State->composition;
}

void Inject(const PointerInput& event)
{
    s_State->next.pointers.push_back(event);
}

void Inject(const KeyInput& event)
{
    s_State->next.keys.push_back(event);
    // Typed text is what the composition has become.
    if (event.kind == KeyInput::Kind::Text)
        InjectComposition({});
}

void InjectWheel(Vector2 notches)
{
    s_State->next.wheel += notches;
}

void InjectComposition(std::string text)
{
    // The last text of a frame replaces those before it, whereas wheel notches add up.
    s_State->next.composition = std::move(text);
}

void InjectClick(Vector2 position)
{
    using enum PointerInput::Kind;
    // All three fall into one frame, after which the button counts as pressed and as released but
    // not as held.
    for (const auto kind : {Move, Down, Up})
        Inject(PointerInput{kind, position});
}

void InjectKey(Key key, bool control, bool shift)
{
    for (const auto kind : {KeyInput::Kind::Down, KeyInput::Kind::Up})
        Inject(KeyInput{kind, key, control, shift});
}

void InjectText(std::string text)
{
    // `key` keeps its default of Escape here, which BeginFrame does not look at for typed text.
    Inject(KeyInput{.kind = KeyInput::Kind::Text, .text = std::move(text)});
}

} // namespace Engine::Input
