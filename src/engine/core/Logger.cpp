/*
 * Turns each message into an entry, prints it if the echo setting allows and passes it to the
 * listeners. Printing happens on the calling thread. Entries of the main thread are delivered
 * within Write; the others queue under a lock until DeliverPending hands them over, which must
 * happen on the main thread because Deliver's flag has no lock.
 */
#include "engine/core/Logger.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine::Logger {

namespace {

// Set during static initialisation, so the thread that does this counts as the main one.
const std::thread::id s_MainThread = std::this_thread::get_id();
std::atomic<Echo> s_Echo = Echo::Errors;
std::mutex s_PendingLock;
std::vector<LogEntry> s_Pending;

void Print(const LogEntry& entry)
{
    const bool isError = entry.type != LogType::Log && entry.type != LogType::Warning;
    if (s_Echo == Echo::Nothing || (s_Echo == Echo::Errors && !isError))
        return;
    // Indexed by LogType, so the order must match the enum: Warning is 2.
    constexpr const char* Labels[] = {"error", "assert", "warning", "log", "exception"};
    const std::string place = entry.trace.empty() ? "" : " (" + entry.trace + ")";
    std::fprintf(stderr, "%s: %s%s\n", Labels[static_cast<int>(entry.type)], entry.text.c_str(), place.c_str());
}

void Deliver(const LogEntry& entry)
{
    // A listener that logs would otherwise be told of its own entry without end.
    static bool isDelivering = false;
    if (std::exchange(isDelivering, true))
        return;
    // An exception from a listener is logged through Write, whose nested Deliver returns at once.
    // It can be printed but reaches no listener, and the flag is still cleared.
    Guarded([&] { OnMessage()(entry); }, "a log listener");
    isDelivering = false;
}

} // namespace

void Write(LogType type, std::string_view text, std::string_view trace)
{
    LogEntry entry{type, std::string(text), std::string(trace)};
    Print(entry);
    if (std::this_thread::get_id() == s_MainThread) {
        Deliver(entry);
    } else {
        const std::lock_guard lock(s_PendingLock);
        s_Pending.push_back(std::move(entry));
    }
}

void Info(std::string_view text)
{
    Write(LogType::Log, text);
}

void Warning(std::string_view text)
{
    Write(LogType::Warning, text);
}

void Error(std::string_view text)
{
    Write(LogType::Error, text);
}

void Exception(const std::exception& error, std::string_view trace)
{
    Write(LogType::Exception, error.what(), trace);
}

Event<const LogEntry&>& OnMessage()
{
    // Made on first use, so static initialisers elsewhere can already subscribe.
    static Event<const LogEntry&> event;
    return event;
}

void SetEcho(Echo echo)
{
    s_Echo = echo;
}

void DeliverPending()
{
    std::vector<LogEntry> entries;
    {
        // The lock covers only the swap, so other threads can log while listeners run; their
        // entries wait for the next call.
        const std::lock_guard lock(s_PendingLock);
        entries.swap(s_Pending);
    }
    for (const LogEntry& entry : entries)
        Deliver(entry);
}

} // namespace Engine::Logger
