#pragma once

#include "engine/core/Event.h"

#include <exception>
#include <string>
#include <string_view>

namespace Engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogEntry {
    LogType type;
    std::string text;
    std::string trace; // where it happened, when that is known
};

// The engine's log. Any thread may write; listeners are called on the main thread, at once for its own
// entries and at the start of the next frame for the others.
namespace Logger {

void Write(LogType type, std::string_view text, std::string_view trace = {});
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Exception(const std::exception& error, std::string_view trace = {});

// Lasts for the process, so a listener can hear a run start and end.
Event<const LogEntry&>& OnMessage();

// Which entries are also printed on standard error.
enum class Echo { Nothing, Errors, Everything };
void SetEcho(Echo echo);

void DeliverPending();

} // namespace Logger

// Runs a callback of the game. An exception that leaves it is logged and ends that call only.
template <class Function>
void Guarded(Function&& function, std::string_view where = {})
{
    try {
        function();
    } catch (const std::exception& error) {
        Logger::Exception(error, where);
    }
}

} // namespace Engine
