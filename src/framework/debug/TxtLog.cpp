#include "framework/debug/TxtLog.h"

#include "engine/core/RunLocal.h"
#include "engine/services/Device.h"
#include "framework/Log.h"

#include <fstream>

namespace Framework::TxtLog {

namespace {

struct LogFile {
    LogFile()
    {
        const auto now = Engine::DateTime::Now();
        const std::filesystem::path path =
            Engine::Format("{0}/../log/{1}{2:D2}{3:D2}_{4}{5:D2}{6:D2}.txt", Engine::Device::DataPath().string(),
                           now.year, now.month, now.day, now.hour, now.minute, now.second);
        // A log that cannot be opened must not raise errors for the log.
        std::error_code ignored;
        std::filesystem::create_directories(path.parent_path(), ignored);
        stream.open(path);
    }

    std::ofstream stream;
};

Engine::RunLocal<LogFile> s_LogWriter;

} // namespace

void Show(std::string_view text)
{
    if (Engine::Device::IsEditor() && Log::Enable())
        s_LogWriter->stream << text << '\n' << std::flush;
}

} // namespace Framework::TxtLog
