#pragma once

#include "engine/core/math/Geometry.h"

#include <optional>
#include <span>
#include <string>

namespace Engine {

enum class MouseButton { Left, Right, Middle };

enum class Key { Escape, Enter, Tab, Space, Backspace, Delete, Left, Right, Up, Down, Home, End, A, C, V, X };

// One thing that the mouse or a finger did.
struct PointerInput {
    enum class Kind { Move, Down, Up };
    static constexpr int Mouse = -1;

    Kind kind = Kind::Move;
    Vector2 position;
    int pointer = Mouse; // fingers count from 0, and a number is used again once its finger has lifted
    MouseButton button = MouseButton::Left;
};

// One thing that the keyboard did: a key went down, repeated or went up, or text was typed.
struct KeyInput {
    enum class Kind { Down, Repeat, Up, Text };

    Kind kind = Kind::Down;
    Key key = Key::Escape;
    bool control = false;
    bool shift = false;
    std::string text;
};

struct Touch {
    int finger;
    Vector2 position;
};

// What the player did since the frame before. Positions are screen points.
namespace Input {

// In the order in which they happened, so a press and a release within one frame are both there.
std::span<const PointerInput> PointerEvents();
std::span<const KeyInput> KeyEvents();

// Finger 0 also counts as the mouse and its left button here.
Vector2 MousePosition();
Vector2 MouseDelta();
bool IsButtonHeld(MouseButton button = MouseButton::Left);
bool WasButtonPressed(MouseButton button = MouseButton::Left);
bool WasButtonReleased(MouseButton button = MouseButton::Left);
// In notches; y is positive away from the player.
Vector2 Wheel();
std::span<const Touch> Touches();

bool IsKeyHeld(Key key);
bool WasKeyPressed(Key key);
bool WasKeyReleased(Key key);

// Turns typing on, with the input method's window beside `field` (screen pixels), and off.
void StartTextInput(const Rect& field);
void StopTextInput();
// What the input method is still putting together.
const std::string& Composition();

// The window reports through these, and so do tests. They take effect in the next frame.
void Inject(const PointerInput& event);
void Inject(const KeyInput& event);
void InjectWheel(Vector2 notches);
void InjectComposition(std::string text);
// Shorthands: a move, press and release of the mouse; a press and release of a key; typed text.
void InjectClick(Vector2 position);
void InjectKey(Key key, bool control = false, bool shift = false);
void InjectText(std::string text);

// For the frame loop.
void BeginFrame();

} // namespace Input

} // namespace Engine
