/*
 * Appends events as JSON lines to a file of bounded size. Append builds the line and catches
 * failures from Write, which opens the file on first use and calls DropOlderHalf when the line
 * would not fit. m_Size follows the file's length, so the file system is asked only on opening.
 */
#include "platform/desktop/EventFile.h"

#include "engine/core/DateTime.h"
#include "engine/core/Files.h"
#include "engine/core/Logger.h"
#include "engine/services/Device.h"

std::filesystem::path EventFile::Path()
{
    return Engine::Device::PersistentPath() / "analytics.jsonl";
}

void EventFile::Append(const char* service, const std::string& event, Engine::Json::Object details)
{
    if (m_HasFailed)
        return;
    // Inserted at the front so that these three lead the line.
    details.insert(details.begin(),
                   {{"time", Engine::DateTime::Now().ToString()}, {"service", service}, {"event", event}});
    const std::string line = Engine::Json(std::move(details)).Dump() + '\n';
    // A line of at most half the limit is sure to fit after DropOlderHalf; a longer one is dropped
    // without counting as a failure.
    if (line.size() > MaxBytes / 2)
        return;
    try {
        Write(line);
    } catch (const std::exception& error) {
        m_HasFailed = true;
        Engine::Logger::Warning(std::string("Events are no longer recorded: ") + error.what());
    }
}

// The file stays open and is never synced: an event costs one small write, and a power cut may take the last few.
void EventFile::Write(const std::string& line)
{
    if (!m_Stream.is_open())
        Open();
    if (m_Size + line.size() > MaxBytes)
        DropOlderHalf();
    if (!(m_Stream << line << std::flush))
        throw std::runtime_error("cannot write " + Path().string());
    m_Size += line.size();
}

void EventFile::Open()
{
    // Opening for append creates a missing file, so it must come before file_size, which throws
    // when there is none.
    m_Stream.open(Path(), std::ios::binary | std::ios::app);
    m_Size = std::filesystem::file_size(Path());
}

void EventFile::DropOlderHalf()
{
    // Closed first, since some systems refuse to replace an open file.
    m_Stream.close();
    const std::string lines = Engine::Files::Read(Path());
    // The cut falls after a line break, so no partial line stays. With 999,900 bytes the search
    // starts at 499,900, leaving fewer than 500,000; min keeps the subtraction from wrapping on a
    // shorter file.
    const std::size_t lastDropped = lines.find('\n', lines.size() - std::min(lines.size(), MaxBytes / 2));
    Engine::Files::Replace(Path(), lastDropped == lines.npos ? "" : std::string_view(lines).substr(lastDropped + 1));
    Open();
}
