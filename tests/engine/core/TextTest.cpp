/*
 * Feeds literal inputs to the text helpers: numbered placeholders, number parsing, UTF-8, dates
 * and JSON. Bad input is reported in two ways. ParseInt, ParseFloat and DateTime::Parse give back
 * a result that tests false, while Json throws a DataError whose message names the problem. Loops
 * over bad input stream it into the failure message, so a failure tells which one got through.
 */
#include "engine/core/DateTime.h"
#include "engine/core/text/Format.h"
#include "engine/core/text/Json.h"
#include "engine/core/text/Strings.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Format, FillsPlaceholders)
{
    // Halves round away from zero as the decimal reads, so 2.675f gives 2.68 although the float
    // lies just below that, and -0.2 becomes 0 without a minus sign. Placeholders that cannot be
    // filled stay as written, and an inserted "{0}" is not expanded again.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{1}-{0}-{1}", "a", 2), "2-a-2"},
        {Format("{0} {1} {2}", 0.1f, 23.5, 0.07f * 100), "0.1 23.5 7"},
        {Format("{0:F2} {1:f0} {2:f0} {3:F}", 2.675f, 2.5, -0.2, 1), "2.68 3 0 1.00"},
        {Format("{0:f0}", 1234567890.0), "1234567890"},
        {Format("{0:D2} {1:00} {2:d3} {3:x2}", 7, 5, -4, 10), "07 05 -004 0a"},
        {Format("{{{0}}}", 1), "{1}"},
        {Format("{3} {x} {0:Q} {0", 1), "{3} {x} {0:Q} {0"},
        {Format("{0}", "{0}"), "{0}"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(Strings, ParsesWholeNumbersOnly)
{
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5e2"), -150);
    // The last value is a whole number but does not fit in 32 bits.
    for (const char* bad : {"", "1x", "1.5", "+-1", "99999999999"})
        EXPECT_FALSE(ParseInt(bad)) << bad;
    for (const char* bad : {"1,5", "nan", "inf", "1e99"})
        EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(Strings, CountsCharactersAndSurvivesMalformedBytes)
{
    const std::string text = "a机甲é😀";
    EXPECT_EQ(Utf8::Length(text), 5);
    EXPECT_EQ(Utf8::Substring(text, 1, 2), "机甲");
    EXPECT_EQ(Utf8::Substring(text, 4, 9), "😀");
    EXPECT_EQ(Utf8::Encode(Utf8::Decode(text)), text);
    // E6 9C is a three-byte sequence cut short and C0 80 an overlong form. Each of these four
    // bytes turns into one replacement character, and the x between them survives.
    EXPECT_EQ(Utf8::Decode("\xE6\x9Cx\xC0\x80"), U"\uFFFD\uFFFDx\uFFFD\uFFFD");
}

TEST(DateTime, ReadsOnlyDatesThatExist)
{
    const auto leapDay = DateTime::Parse("2028-02-29 23:30:00");
    ASSERT_TRUE(leapDay);
    EXPECT_EQ((*leapDay + std::chrono::hours(1)).ToString(), "2028-03-01 00:30:00");
    for (const char* bad : {"2027-02-29 00:00:00", "2028-13-01 00:00:00", "2028-01-01 24:00:00", "2028-1-1 0:0:0", ""})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

TEST(Json, KeepsOrderAndNamesWhatIsWrong)
{
    const Json value = Json::Parse("{\"z\": [1, 2.5], // a comment\n \"a\": \"x\"}");
    EXPECT_EQ(value.Dump(), R"({"z":[1,2.5],"a":"x"})");
    EXPECT_THAT([&] { value.At("z").At(1).AsInt(); }, ThrowsMessage<DataError>(HasSubstr("whole number, found 2.5")));
    EXPECT_THAT([] { Json::Parse("{\n\"a\": }"); }, ThrowsMessage<DataError>(HasSubstr("line 2")));
    // Nesting this deep has to end in a DataError rather than in an exhausted stack.
    EXPECT_THROW(Json::Parse(std::string(100'000, '[')), DataError);
}
