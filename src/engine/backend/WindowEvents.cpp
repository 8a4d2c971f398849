/*
 * Passes SDL events on to the engine's Input. Translate sorts an event by its type and sends it
 * through the key, mouse or finger helpers; what has no counterpart in the engine is dropped.
 * Positions are turned upside down on the way, since SDL counts from the top and the engine from
 * the bottom. Both that flip and the scale rely on the sizes last given to SetSize, so it has to
 * be called again whenever the window changes.
 */
#include "engine/backend/WindowEvents.h"

#include <SDL.h>

namespace Engine {

namespace {

std::optional<Key> ToKey(SDL_Keycode code)
{
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_TAB: return Key::Tab;
    case SDLK_SPACE: return Key::Space;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_a: return Key::A;
    case SDLK_c: return Key::C;
    case SDLK_v: return Key::V;
    case SDLK_x: return Key::X;
    default: return std::nullopt;
    }
}

std::optional<MouseButton> ToButton(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return std::nullopt;
    }
}

void TranslateKey(const SDL_KeyboardEvent& event)
{
    const auto key = ToKey(event.keysym.sym);
    if (!key)
        return;
    using enum KeyInput::Kind;
    // The repeat flag only tells apart two kinds of press; a release is sent as Up whatever the
    // flag says.
    const KeyInput::Kind pressed = event.repeat ? Repeat : Down;
    Input::Inject(KeyInput{.kind = event.state == SDL_PRESSED ? pressed : Up,
                           .key = *key,
                           .control = (event.keysym.mod & KMOD_CTRL) != 0,
                           .shift = (event.keysym.mod & KMOD_SHIFT) != 0});
}

} // namespace

void WindowEvents::SetSize(Vector2 pixels, Vector2 points)
{
    m_Pixels = pixels;
    // With 1600 pixels across 800 points the scale is 2. Neither side of points may be zero, which
    // the caller sees to.
    m_PixelsPerPoint = pixels / points;
}

Vector2 WindowEvents::MouseToScreen(int x, int y) const
{
    // The half aims at the middle of a pixel. At scale 2 in a window 750 pixels high, point (10,
    // 20) becomes (20.5, 40.5) from the top, which is (20.5, 709.5) from the bottom.
    const Vector2 fromTop = Vector2(x, y) * m_PixelsPerPoint + 0.5f;
    return {fromTop.x, m_Pixels.y - fromTop.y};
}

void WindowEvents::Translate(const SDL_Event& event)
{
    using enum PointerInput::Kind;
    switch (event.type) {
    case SDL_MOUSEMOTION: Input::Inject(PointerInput{Move, MouseToScreen(event.motion.x, event.motion.y)}); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const auto button = ToButton(event.button.button))
            Input::Inject(PointerInput{.kind = event.type == SDL_MOUSEBUTTONDOWN ? Down : Up,
                                       .position = MouseToScreen(event.button.x, event.button.y),
                                       .button = *button});
        break;
    case SDL_MOUSEWHEEL: Input::InjectWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
    case SDL_FINGERDOWN: TranslateFinger(event, Down); break;
    case SDL_FINGERMOTION: TranslateFinger(event, Move); break;
    case SDL_FINGERUP: TranslateFinger(event, Up); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: TranslateKey(event.key); break;
    case SDL_TEXTINPUT: Input::InjectText(event.text.text); break;
    case SDL_TEXTEDITING: Input::InjectComposition(event.edit.text); break;
    default: break;
    }
}

void WindowEvents::TranslateFinger(const SDL_Event& event, PointerInput::Kind kind)
{
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touchpad reports fingers too, but it is a mouse to the player.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;

    auto slot = std::ranges::find(m_Fingers, std::optional<std::int64_t>(touch.fingerId));
    if (slot == m_Fingers.end()) {
        // A move or a lift without a known press has no slot, and is ignored.
        if (kind != PointerInput::Kind::Down)
            return;
        // The first free slot is reused, so numbers stay small: with 0 and 1 down, lifting 0 and
        // touching again gives 0.
        slot = std::ranges::find_if(m_Fingers, [](const auto& finger) { return !finger; });
        if (slot == m_Fingers.end())
            slot = m_Fingers.emplace(slot);
        *slot = touch.fingerId;
    }
    const int number = static_cast<int>(slot - m_Fingers.begin());
    Input::Inject(PointerInput{kind, Vector2(touch.x, 1 - touch.y) * m_Pixels, number});
    // Emptied only after the event has gone out, and not erased, which would renumber the fingers
    // behind it.
    if (kind == PointerInput::Kind::Up)
        slot->reset();
}

} // namespace Engine
