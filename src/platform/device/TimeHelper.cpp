/*
 * Asks several network services for the time and turns their differing answers into a DateTime.
 * The blocking functions fetch with AnswerOf or ReadDaytime, which throw on failure, as do the
 * parsers when a date is missing or invalid; OrElse turns the exception into a log line and a
 * fallback. StartGetNetTime is the way that does not block: it awaits its request and reports
 * through a callback, using the device's clock when no usable answer came.
 */
#include "platform/device/TimeHelper.h"

#include "engine/core/Logger.h"
#include "engine/core/text/Format.h"
#include "engine/core/text/Json.h"
#include "engine/core/text/Strings.h"
#include "engine/services/net/TcpConnection.h"
#include "engine/services/net/WebRequest.h"
#include "framework/resources/ResourceManager.h"
#include "platform/PlatformSettings.h"

#include <array>
#include <charconv>
#include <regex>

namespace TimeHelper {

using Engine::DataError;
using Engine::DateTime;
using namespace std::chrono;

namespace {

constexpr std::size_t StandardTimeBytes = 8092;
constexpr std::size_t DaytimeBytes = 1024;
// Indices into the daytimeServers setting, in the order they are tried. ReadDaytime skips those
// beyond the end of the list.
constexpr std::array<std::size_t, 13> DaytimeServerOrder{3, 2, 4, 8, 9, 6, 11, 5, 10, 0, 1, 7, 12};
constexpr hours BeijingOffset{8};
constexpr int Century = 2000; // of a year in two digits
constexpr std::size_t MillisecondsPrefix = 2;
constexpr double YearTenThousandMilliseconds = 253'402'300'800'000;

Engine::WebRequest Ask(const std::string& url)
{
    return Engine::WebRequest::Get(url, {.timeoutSeconds = PlatformSettings::Instance().requestTimeoutSeconds});
}

// Blocks the calling thread and throws on an empty address or a failed request, so callers run it
// inside OrElse.
Engine::WebRequest AnswerOf(const std::string& url)
{
    if (url.empty())
        throw DataError("No time service is set");
    Engine::WebRequest request = Ask(url);
    request.Wait();
    if (request.Failed())
        throw DataError(request.Error());
    return request;
}

// The type of the fallback fixes the result type, and the probe's value is converted to it.
template <class Result, class Probe>
Result OrElse(Result fallback, Probe probe)
{
    try {
        return probe();
    } catch (const std::exception& error) {
        Engine::Logger::Info(error.what());
        return fallback;
    }
}

// The pattern's groups are the year, month and day, and perhaps the hour, minute and second.
DateTime FindDateTime(const std::string& text, const char* pattern)
{
    std::smatch match;
    if (!std::regex_search(text, match, std::regex(pattern)))
        throw DataError("The answer of the time service holds no date");
    // A group that the pattern lacks reads as an empty string and so as 0; a pattern with only a
    // date therefore gives midnight.
    const auto group = [&](std::size_t index) { return GetInt(match.str(index), true); };
    // A year of two digits is moved into this century: 24 becomes 2024, while 2024 stays as it is.
    const int year = group(1) + (match.length(1) == 2 ? Century : 0);
    const DateTime time{year, group(2), group(3), group(4), group(5), group(6)};
    if (!time.IsValid())
        throw DataError("The time service names a date that does not exist");
    return time;
}

DateTime ParseDateTime(const std::string& text)
{
    return FindDateTime(text, R"(^(\d{4}|\d{2})-(\d{1,2})-(\d{1,2}) (\d{1,2}):(\d{1,2}):(\d{1,2})$)");
}

int FindNumber(const std::string& text, const char* pattern)
{
    std::smatch match;
    // The result of the search needs no check: without a match the text is empty and GetInt gives
    // 0. From "hrs = 14" it takes 14.
    std::regex_search(text, match, std::regex(pattern));
    return GetInt(match.str(), false);
}

std::string ReadDaytime()
{
    const PlatformSettings& settings = PlatformSettings::Instance();
    // The first answer wins. Servers are asked one after another, so each silent one can add a
    // whole time-out to the wait.
    for (const std::size_t row : DaytimeServerOrder) {
        if (row >= settings.daytimeServers.size() || settings.daytimeServers[row].address.empty())
            continue;
        if (auto answer =
                Engine::TcpConnection::ReadGreeting(settings.daytimeServers[row].address, settings.daytimePort,
                                                    DaytimeBytes, settings.requestTimeoutSeconds))
            return *answer;
    }
    throw DataError("No daytime server answered");
}

std::optional<DateTime> ParseMilliseconds(std::string_view answer)
{
    // Drops the first two characters, so "0=1500" is read as 1500. The min keeps substr from
    // throwing on a shorter answer, which then fails as a number.
    const std::string_view number = Engine::Trim(answer.substr(std::min(answer.size(), MillisecondsPrefix)));
    double sinceEpoch = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), sinceEpoch);
    const bool isNumber = error == std::errc() && end == number.data() + number.size();
    // The range is written as a negated condition so that NaN, which from_chars accepts, is
    // refused too.
    if (!isNumber || !(sinceEpoch >= 0 && sinceEpoch < YearTenThousandMilliseconds))
        return std::nullopt;
    // The two clocks are read a moment apart; rounding to minutes removes that gap, so 7:59:59.999
    // becomes an offset of 480 minutes.
    const minutes zoneOffset = round<minutes>(DateTime::Now() - DateTime::UtcNow());
    return DateTime::FromEpoch(round<milliseconds>(duration<double, std::milli>(sinceEpoch))) + zoneOffset;
}

} // namespace

DateTime GetBeijingTime()
{
    return OrElse(FallbackDate, [] {
        const auto pieces = Engine::Split(AnswerOf(PlatformSettings::Instance().beijingTimeUrl).Bytes(), ';');
        // Takes what follows the name within the given piece, so line breaks before the name do no
        // harm. A missing piece or name throws and leads to FallbackDate.
        const auto field = [&](std::size_t piece, std::string_view name) {
            const std::size_t at = piece < pieces.size() ? pieces[piece].find(name) : std::string::npos;
            if (at == std::string::npos)
                throw DataError("The answer of the time service lacks " + std::string(name));
            return Engine::ReplaceAll(Engine::Trim(std::string_view(pieces[piece]).substr(at + name.size())), "\r\n",
                                      "");
        };
        // Piece 4 is the day of the week.
        return ParseDateTime(Engine::Format("{0}-{1}-{2} {3}:{4}:{5}", field(1, "nyear="), field(2, "nmonth="),
                                            field(3, "nday="), field(5, "nhrs="), field(6, "nmin="),
                                            field(7, "nsec=")));
    });
}

DateTime GetBeijingTime2()
{
    return GetBeijingTime();
}

DateTime GetStandardTime()
{
    return OrElse(FallbackDate, [] {
        const std::string page =
            AnswerOf(PlatformSettings::Instance().standardTimeUrl).Bytes().substr(0, StandardTimeBytes);
        // The date must be found, or this throws. Hour, minute and second are added to its
        // midnight, and one that is missing counts as 0.
        return FindDateTime(page, R"((\d{4})年(\d{1,2})月(\d{1,2})日)") +
               hours(FindNumber(page, R"(hrs\s+=\s+\d{1,2})")) + minutes(FindNumber(page, R"(min\s+=\s+\d{1,2})")) +
               seconds(FindNumber(page, R"(sec\s+=\s+\d{1,2})"));
    });
}

DateTime DataStandardTime()
{
    return OrElse(FallbackDate, [] {
        // "<day number> YY-MM-DD hh:mm:ss ..."
        const auto pieces = Engine::Split(Engine::Trim(ReadDaytime()), ' ');
        // "60000 24-02-29 20:30:00" gives 2024-02-29 20:30, and the eight hours make it 04:30 on 1
        // March. Too few pieces give the fallback without a log line.
        return pieces.size() < 3 ? FallbackDate : ParseDateTime(pieces[1] + " " + pieces[2]) + BeijingOffset;
    });
}

std::string GetNetDateTime()
{
    // An answer without the header gives the same empty string as a failed request, but is not
    // logged.
    return OrElse(std::string(),
                  [] { return AnswerOf(PlatformSettings::Instance().dateHeaderUrl).Header("Date").value_or(""); });
}

Engine::RoutineHandle GetNetCurrentDataTime(Callback callback)
{
    return Framework::ResourceManager::Instance().StartRoutine(StartGetNetTime(std::move(callback)));
}

Engine::Routine StartGetNetTime(Callback callback)
{
    std::optional<DateTime> time;
    // Without an address nothing is awaited, and the callback runs with false and the device's
    // time.
    if (const std::string& url = PlatformSettings::Instance().millisecondsUrl; !url.empty()) {
        const Engine::WebRequest request = Ask(url);
        co_await request.Finished();
        if (!request.Failed())
            time = ParseMilliseconds(request.Bytes());
    }
    callback(time.has_value(), time.value_or(DateTime::Now()));
}

int GetInt(std::string_view origin, bool fullMatch)
{
    // Cuts the first run of digits out of the text, with a minus sign directly before it: "a-12b"
    // is cut to "a-12" and then to "-12".
    if (!fullMatch) {
        constexpr std::string_view Digits = "0123456789";
        const std::size_t first = origin.find_first_of(Digits);
        if (first == origin.npos)
            return 0;
        origin = origin.substr(0, origin.find_first_not_of(Digits, first));
        origin.remove_prefix(first > 0 && origin[first - 1] == '-' ? first - 1 : first);
    }
    return Engine::ParseInt(origin).value_or(0);
}

} // namespace TimeHelper
