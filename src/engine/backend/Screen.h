#pragma once

#include "engine/core/math/Math.h"

#include <string>

// The window's drawing area, in pixels. Screen points count from its lower left corner, with y up.
namespace Engine::Screen {

int Width();
int Height();
Vector2 Size();
// Resizes the window, or what stands in for it.
void SetSize(int width, int height);

// Whether the display is kept from going to sleep.
bool KeepsAwake();
void SetKeepsAwake(bool keepsAwake);

// Waits for the user; does nothing where there is no display. It needs no run.
void ShowErrorBox(const std::string& title, const std::string& message);
// Shows the page in the system's browser; does nothing in a run without a window.
void OpenInBrowser(const std::string& url);

} // namespace Engine::Screen

// The system's clipboard when there is a window, and otherwise one that belongs to the run.
namespace Engine::Clipboard {

std::string GetText();
void SetText(const std::string& text);

} // namespace Engine::Clipboard
