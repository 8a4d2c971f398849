#include "framework/Log.h"

#include "engine/core/Logger.h"
#include "engine/core/RunLocal.h"

#include <atomic>

namespace Framework {

namespace {

// Other threads read the switch, so it cannot live in a RunLocal itself; one puts it back when the run ends.
std::atomic<bool> s_Enable = true;

struct EnableAtEndOfRun {
    ~EnableAtEndOfRun() { s_Enable = true; }
};

Engine::RunLocal<EnableAtEndOfRun> s_Restorer;

} // namespace

bool Log::Enable()
{
    return s_Enable;
}

void Log::SetEnable(bool enable)
{
    *s_Restorer;
    s_Enable = enable;
}

void Log::Show(std::string_view text)
{
    if (Enable())
        Engine::Logger::Info(text);
}

void Log::ShowWarning(std::string_view text)
{
    if (Enable())
        Engine::Logger::Warning(text);
}

void Log::ShowError(std::string_view text)
{
    if (Enable())
        Engine::Logger::Error(text);
}

void Log::ShowException(const std::exception& error)
{
    if (Enable())
        Engine::Logger::Exception(error);
}

} // namespace Framework
