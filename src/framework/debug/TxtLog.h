#pragma once

#include "engine/core/text/Format.h"

#include <string_view>

// A log file for each run of the editor, in "log" beside the data path. Elsewhere, or with the log switched off, it
// writes nothing. Main thread only.
namespace Framework::TxtLog {

void Show(std::string_view text);

template <class... Args>
void Show(std::string_view format, const Args&... args)
{
    Show(Engine::Format(format, args...));
}

} // namespace Framework::TxtLog
