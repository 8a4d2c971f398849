#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>
#include <string_view>

// The date and time as the services of `PlatformSettings` tell them. A service without an address is not asked, and
// counts as one that failed.
namespace TimeHelper {

inline constexpr Engine::DateTime FallbackDate{2011, 1, 1};

// These block until the answer or the time-out, and give `FallbackDate` when they fail. Another thread may call them
// once the settings are loaded.
Engine::DateTime GetBeijingTime();
Engine::DateTime GetBeijingTime2();
Engine::DateTime GetStandardTime();
// By the Daytime Protocol (RFC 867), moved from universal time to Beijing's.
Engine::DateTime DataStandardTime();
// A web server's "Date" header, or empty.
std::string GetNetDateTime();

// Called once: with the local time by the service, or with false and the device's.
using Callback = std::function<void(bool isFromNetwork, Engine::DateTime time)>;
Engine::RoutineHandle GetNetCurrentDataTime(Callback callback);
Engine::Routine StartGetNetTime(Callback callback);

// The number that the text is or, without `fullMatch`, the first that it holds; otherwise 0.
int GetInt(std::string_view origin, bool fullMatch);

} // namespace TimeHelper
