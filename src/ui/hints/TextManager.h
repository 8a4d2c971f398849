#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/text/Format.h"

#include <string>

namespace Framework {

// One-line hints that leave the right edge of the canvas one after another, rising (`up`) or sinking.
class TextManager {
public:
    static constexpr float DefaultFadeSeconds = 0.6f;

    static void ShowHintText(Engine::Color color, bool up, float fadeoutDuration, std::string text);

    template <class... Args>
    static void ShowHintText(Engine::Color color, bool up, std::string_view format, const Args&... args)
    {
        ShowHintText(color, up, DefaultFadeSeconds, Engine::Format(format, args...));
    }

    static void ShowHintText(std::string text, bool up)
    {
        ShowHintText(Engine::Color::Yellow, up, DefaultFadeSeconds, std::move(text));
    }

    // At once, past the queue.
    static void ShowHint(Engine::Color color, const std::string& text, bool up, float fadeoutDuration);
};

} // namespace Framework
