#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A calendar date and time of day, without a zone.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    // The device's clock, or the date that the run was given plus the real time that it has lasted.
    static DateTime Now();
    static DateTime UtcNow();
    static void SetRunStart(std::optional<DateTime> start);

    // "YYYY-MM-DD hh:mm:ss"; nothing for any other text or a date that does not exist.
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToString() const;

    bool IsValid() const;
    static DateTime FromEpoch(std::chrono::milliseconds sinceEpoch);
    std::chrono::milliseconds SinceEpoch() const;

    DateTime operator+(std::chrono::milliseconds span) const { return FromEpoch(SinceEpoch() + span); }
    std::chrono::milliseconds operator-(const DateTime& other) const { return SinceEpoch() - other.SinceEpoch(); }
    auto operator<=>(const DateTime&) const = default;
};

} // namespace Engine
