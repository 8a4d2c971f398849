#pragma once

#include "engine/core/text/Format.h"

#include <exception>
#include <string_view>

namespace Framework {

// The game's way into the engine's log, with one switch for all of it. Any thread may write.
class Log {
public:
    // On at the start of a run.
    static bool Enable();
    static void SetEnable(bool enable);

    static void Show(std::string_view text);
    static void ShowWarning(std::string_view text);
    static void ShowError(std::string_view text);
    static void ShowException(const std::exception& error);

    template <class... Args>
    static void Show(std::string_view format, const Args&... args)
    {
        Show(Engine::Format(format, args...));
    }

    template <class... Args>
    static void ShowWarning(std::string_view format, const Args&... args)
    {
        ShowWarning(Engine::Format(format, args...));
    }

    template <class... Args>
    static void ShowError(std::string_view format, const Args&... args)
    {
        ShowError(Engine::Format(format, args...));
    }
};

} // namespace Framework
