/*
 * Starts, steps and stops an engine for one test and collects what it logs. The constructor
 * prepares the settings and the log connection, SetUp starts the first run, and the stepping
 * functions advance it by fixed frames. The log belongs to the fixture rather than to a run, so it
 * gathers entries across restarts until TearDown turns the remaining errors into failures.
 */
#include "support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace {

bool IsError(const Engine::LogEntry& entry)
{
    return entry.type != Engine::LogType::Log && entry.type != Engine::LogType::Warning;
}

} // namespace

EngineTest::EngineTest()
    : m_Settings{.display = Engine::Display::None,
                 .persistentPath = m_Folder.Path(),
                 .seed = 1,
                 .startDate = Engine::DateTime{2026, 6, 1, 12},
                 .language = Engine::SystemLanguage::English,
                 .reachability = Engine::Reachability::LocalAreaNetwork}
{
    Engine::Logger::SetEcho(Engine::Logger::Echo::Nothing);
    m_LogConnection =
        Engine::Logger::OnMessage().Connect([this](const Engine::LogEntry& entry) { m_Log.push_back(entry); });
}

void EngineTest::SetUp()
{
    Restart();
}

void EngineTest::TearDown()
{
    // Stopped first, so that errors logged during the shutdown are still reported.
    Stop();
    constexpr int MostShown = 10;
    int shown = 0;
    for (const Engine::LogEntry& entry : m_Log)
        if (IsError(entry) && shown++ < MostShown)
            ADD_FAILURE() << "Logged: " << entry.text << (entry.trace.empty() ? "" : " in " + entry.trace);
}

void EngineTest::Restart()
{
    // The assignment alone would build the new runtime while the old one still ran.
    Stop();
    m_Runtime = std::make_unique<Engine::Runtime>(m_Settings);
}

void EngineTest::Stop()
{
    m_Runtime.reset();
}

void EngineTest::KillProcess()
{
    // A flush leaves the whole record in the file, and a kill leaves the file as it is.
    const std::filesystem::path store = m_Settings.persistentPath / "prefs.db";
    const std::filesystem::path copy = m_Folder.Path() / "prefs.db.killed";
    const bool isStored = std::filesystem::exists(store);
    if (isStored)
        std::filesystem::copy_file(store, copy, std::filesystem::copy_options::overwrite_existing);
    // An orderly stop may write to the store, so the copy is taken before it and put back after
    // it.
    Stop();
    std::filesystem::remove(store);
    // The journal belongs to the removed store, not to the copy that replaces it.
    std::filesystem::remove(store.string() + "-journal");
    if (isStored)
        std::filesystem::rename(copy, store);
}

void EngineTest::Step(int frames)
{
    while (frames-- > 0)
        m_Runtime->Step(FrameSeconds);
}

void EngineTest::RunFor(double seconds)
{
    // Rounds, since a quotient such as 2.9999 would lose a frame if cut off.
    Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool EngineTest::RunUntil(const std::function<bool()>& isDone, double limitSeconds)
{
    // The condition is tested before the first frame, so one already met costs none, even with a
    // limit of 0.
    for (double seconds = 0; !isDone(); seconds += FrameSeconds) {
        if (seconds >= limitSeconds)
            return false;
        Step();
    }
    return true;
}

bool EngineTest::WaitFor(const std::function<bool()>& isDone)
{
    for (const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60); !isDone(); Step()) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

int EngineTest::TakeErrors(std::string_view text)
{
    // Entries still waiting for delivery have not reached m_Log yet.
    Engine::Logger::DeliverPending();
    return static_cast<int>(std::erase_if(m_Log, [text](const Engine::LogEntry& entry) {
        return IsError(entry) && entry.text.find(text) != std::string::npos;
    }));
}

bool EngineTest::WasLogged(std::string_view text) const
{
    return std::ranges::any_of(
        m_Log, [text](const Engine::LogEntry& entry) { return entry.text.find(text) != std::string::npos; });
}
