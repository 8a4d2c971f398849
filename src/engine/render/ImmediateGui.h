#pragma once

#include "engine/core/math/Geometry.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

// Controls for debugging tools, declared anew in every `Behaviour::OnGui`. Unlike everywhere else, rectangles are
// pixels from the upper left of the screen, with y down.
namespace Engine::ImmediateGui {

struct LabelStyle {
    float fontSize = 0; // 0 is the usual size
    bool isBold = false;
    bool isCentered = false;
};

// Placed by hand, outside any window. A button is true in the frame in which it is clicked.
bool Button(const Rect& area, std::string_view text);
void Label(const Rect& area, std::string_view text, const LabelStyle& style = {});
void Box(const Rect& area, std::string_view text);
// The natural size of a label.
Vector2 Measure(std::string_view text);

// `contents` declares the controls below, which stack from the top down.
void Window(int id, const Rect& area, const std::function<void()>& contents);
bool Button(std::string_view text, Vector2 size);
void Label(std::string_view text);
// A row of tabs over the whole width; returns the one selected now.
int Toolbar(int selected, std::span<const std::string> names, float height);
// Fills the rest of the window. `position` is how far it is scrolled, in pixels.
void ScrollView(Vector2& position, const std::function<void()>& contents);

} // namespace Engine::ImmediateGui
