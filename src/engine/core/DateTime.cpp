/*
 * Converts between calendar fields and milliseconds since 1970, and reads the clock in the same
 * terms. FromEpoch and SinceEpoch are the two halves on which validation, parsing and the
 * operators rest. A start date, once set, replaces the device's clock until it is cleared or the
 * run ends.
 */
#include "engine/core/DateTime.h"

#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/core/text/Format.h"
#include "engine/core/text/Strings.h"

#include <algorithm>
#include <ctime>

namespace Engine {

using namespace std::chrono;

namespace {

RunLocal<std::optional<DateTime>> s_RunStart;

year_month_day DateOf(const DateTime& time)
{
    return {year(time.year), month(unsigned(time.month)), day(unsigned(time.day))};
}

} // namespace

void DateTime::SetRunStart(std::optional<DateTime> start)
{
    *s_RunStart = start;
}

DateTime DateTime::UtcNow()
{
    if (const std::optional<DateTime>& start = *s_RunStart)
        return *start + round<milliseconds>(duration<double>(Time::RealNow()));
    return FromEpoch(floor<milliseconds>(system_clock::now().time_since_epoch()));
}

DateTime DateTime::Now()
{
    const DateTime universal = UtcNow();
    // A given start gets no zone offset, so both clocks agree whatever the device's zone.
    if (*s_RunStart)
        return universal;
    const std::time_t time = floor<seconds>(universal.SinceEpoch()).count();
    std::tm local{};
    localtime_r(&time, &local);
    // The offset is the one in force at this moment, in seconds east of UTC: 7200 turns 10:00 into
    // 12:00.
    return universal + seconds(local.tm_gmtoff);
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    constexpr std::string_view Shape = "0000-00-00 00:00:00";
    const auto fits = [](char c, char shape) { return shape == '0' ? c >= '0' && c <= '9' : c == shape; };
    // The lengths must match too, so below this every field is known to hold digits only.
    if (!std::ranges::equal(text, Shape, fits))
        return std::nullopt;
    const auto field = [text](std::size_t at, std::size_t digits) {
        return ParseInt(text.substr(at, digits)).value_or(0);
    };
    const DateTime time{field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2)};
    return time.IsValid() ? std::optional(time) : std::nullopt;
}

std::string DateTime::ToString() const
{
    return Format("{0:D4}-{1:D2}-{2:D2} {3:D2}:{4:D2}:{5:D2}", year, month, day, hour, minute, second);
}

bool DateTime::IsValid() const
{
    // A field out of range does not survive the round trip: 2023-02-30 comes back as 2023-03-02
    // and so differs. The year limits keep the text form at four digits.
    return year >= 1 && year <= 9999 && FromEpoch(SinceEpoch()) == *this;
}

DateTime DateTime::FromEpoch(milliseconds sinceEpoch)
{
    // Rounding down, not towards zero, puts times before 1970 on the right day: -1 ms becomes
    // 1969-12-31 23:59:59.999.
    const auto midnight = floor<days>(sinceEpoch);
    const year_month_day date{sys_days(midnight)};
    const hh_mm_ss time(sinceEpoch - midnight);
    return {int(date.year()),
            int(unsigned(date.month())),
            int(unsigned(date.day())),
            int(time.hours().count()),
            int(time.minutes().count()),
            int(time.seconds().count()),
            int(time.subseconds().count())};
}

milliseconds DateTime::SinceEpoch() const
{
    return sys_days(DateOf(*this)).time_since_epoch() + hours(hour) + minutes(minute) + seconds(second) +
           milliseconds(millisecond);
}

} // namespace Engine
