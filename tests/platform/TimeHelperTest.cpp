/*
 * Tests reading the current time from web pages, a response header and daytime servers, all played
 * by servers on the loopback addresses. The fixture points the addresses in the settings at one
 * reply, and each probe then either parses its own format or reports failure in its own way: a
 * fixed date, an empty string or the device's time.
 */
#include "platform/device/TimeHelper.h"

#include "platform/PlatformSettings.h"
#include "support/EngineTest.h"
#include "support/HttpServer.h"
#include "support/TcpServer.h"

#include <thread>

using namespace TimeHelper;

namespace {

constexpr const char* Fallback = "2011-01-01 00:00:00";
constexpr float ShortTimeout = 0.2f;

class NetworkTime : public EngineTest {
protected:
    static PlatformSettings& Settings() { return PlatformSettings::Instance(); }

    // All four addresses lead to the same reply, so one body can be tried on every probe without
    // knowing which address a probe uses.
    void Serve(HttpReply reply)
    {
        m_Server.Serve("/time", std::move(reply));
        Settings().beijingTimeUrl = Settings().standardTimeUrl = m_Server.Url("/time");
        Settings().millisecondsUrl = Settings().dateHeaderUrl = m_Server.Url("/time");
    }

    // The time that the routine reports, or "device" for a failure with the device's time.
    std::string AskRoutine()
    {
        std::string result;
        // The callback writes to a local of this method, so the wait below must see an answer
        // before the method returns.
        GetNetCurrentDataTime([&](bool isFromNetwork, Engine::DateTime time) {
            result += !isFromNetwork && time == Engine::DateTime::Now() ? "device" : time.ToString();
        });
        EXPECT_TRUE(WaitFor([&] { return !result.empty(); }));
        return result;
    }

    void ExpectEveryProbeToFail()
    {
        // These four share a signature and a fallback date; the other two report failure
        // differently and are checked on their own.
        for (const auto probe : {GetBeijingTime, GetBeijingTime2, GetStandardTime, DataStandardTime})
            EXPECT_EQ(probe().ToString(), Fallback);
        EXPECT_EQ(GetNetDateTime(), "");
        EXPECT_EQ(AskRoutine(), "device");
    }

    HttpServer m_Server;
};

} // namespace

TEST_F(NetworkTime, EachWebProbeReadsItsService)
{
    Serve({"t0=new "
           "Date().getTime();\r\nnyear=2024;\r\nnmonth=2;\r\nnday=9;\r\nnwday=5;\r\nnhrs=7;\r\nnmin=5;\r\nnsec=30;"});
    // The month counts from one, so nmonth=2 is February, and single digits are padded: 7, 5 and
    // 30 become 07:05:30.
    EXPECT_EQ(GetBeijingTime().ToString(), "2024-02-09 07:05:30");
    EXPECT_EQ(GetBeijingTime2().ToString(), "2024-02-09 07:05:30");

    const std::string page = "<p>2024年2月29日</p> var hrs = 23; var min  = 4; var sec = 59;";
    Serve({page});
    EXPECT_EQ(GetStandardTime().ToString(), "2024-02-29 23:04:59");
    // The same page parses without the 8092 spaces, so only the distance of the date from the
    // start makes this one fail.
    Serve({std::string(8092, ' ') + page});
    EXPECT_EQ(GetStandardTime().ToString(), Fallback);

    // 1700000000000 milliseconds after the start of 1970 is 22:13:20 UTC on 14 November 2023, the
    // moment that the Date header names too. The routine reports it unshifted, and GetNetDateTime
    // returns the header's text as it is.
    Serve({"0=1700000000000\n", 200, {"Date: Tue, 14 Nov 2023 22:13:20 GMT"}});
    EXPECT_EQ(AskRoutine(), "2023-11-14 22:13:20");
    EXPECT_EQ(GetNetDateTime(), "Tue, 14 Nov 2023 22:13:20 GMT");
}

TEST_F(NetworkTime, NoAddressABadAnswerAndSilenceAllFail)
{
    ExpectEveryProbeToFail();
    // Each reply breaks one thing: a number that is missing, is no number or is out of range, a 29
    // February in a year that has none, an error status with a good body, and a body that never
    // ends.
    const HttpReply replies[] = {{""},
                                 {"0"},
                                 {"0=soon"},
                                 {"0=1e300"},
                                 {"2023年2月29日;nyear=2023;nmonth=2;nday=29;;nhrs=1;nmin=1;nsec=1"},
                                 {"0=1700000000000", 503},
                                 {"0=1700000000000", 200, {}, HttpReply::Ending::Stalled}};
    Settings().requestTimeoutSeconds = ShortTimeout;
    for (const HttpReply& reply : replies) {
        SCOPED_TRACE(reply.body);
        Serve(reply);
        ExpectEveryProbeToFail();
    }
}

TEST_F(NetworkTime, TheDaytimeProbeTakesItsServersInOrderAndNeverTheLast)
{
    // Row n is 127.0.0.(n + 1). Row 3 refuses, row 2 says nothing, and row 4 answers before row 0 has its turn.
    const TcpServer first("127.0.0.1");
    // The servers share the port that the first one got, since the settings hold one port for all
    // rows and only the address differs.
    const TcpServer silent("127.0.0.3", first.Port());
    TcpServer answering("127.0.0.5", first.Port());
    const TcpServer last("127.0.0.14", first.Port());
    Settings().daytimePort = first.Port();
    Settings().requestTimeoutSeconds = 1;
    for (int row = 0; row < 14; ++row)
        Settings().daytimeServers.push_back({"", "127.0.0." + std::to_string(row + 1)});

    // The answer is in UTC and the result is eight hours ahead: 20:30:15 on 31 December becomes
    // 04:30:15 on 1 January. The second answer has too few fields.
    const std::pair<const char*, const char*> answers[] = {
        {"\n60309 23-12-31 20:30:15 00 0 0 512.0 UTC * \n", "2024-01-01 04:30:15"}, {"two pieces", Fallback}};
    for (const auto& [answer, time] : answers) {
        // Accept waits for the probe, so it needs its own thread; the jthread joins at the end of
        // each round, before the next one uses the same server.
        const std::jthread server([&] {
            answering.Accept();
            answering.Write(answer);
            answering.HangUp();
        });
        EXPECT_EQ(DataStandardTime().ToString(), time);
    }
    EXPECT_TRUE(silent.HasCaller());
    EXPECT_FALSE(first.HasCaller());

    // Now no row before the last can answer. The last one does listen, so the fallback shows that
    // it was passed over and not that it refused.
    answering.StopListening();
    Settings().requestTimeoutSeconds = ShortTimeout;
    EXPECT_EQ(DataStandardTime().ToString(), Fallback);
    EXPECT_FALSE(last.HasCaller());
}

TEST(GetInt, ReadsAWholeNumberOrTheFirstOne)
{
    // With true the whole text must be a number, apart from spaces around it; with false the first
    // number inside counts. In "a-b 3" the lone dash is no sign, and a number too large for an int
    // gives 0.
    const std::tuple<const char*, int, int> cases[] = {
        {"", 0, 0}, {" 42 ", 42, 42}, {"abc-17x9", 0, -17}, {"a-b 3", 0, 3}, {"99999999999", 0, 0}};
    for (const auto& [text, whole, first] : cases) {
        EXPECT_EQ(GetInt(text, true), whole) << text;
        EXPECT_EQ(GetInt(text, false), first) << text;
    }
}
