/*
 * Puts text on the clipboard through the engine.
 */
#pragma once

#include "engine/backend/Screen.h"

namespace ClipboardTool {

inline void CopyTextToClipboard(const std::string& input)
{
    Engine::Clipboard::SetText(input);
}

} // namespace ClipboardTool
