/*
 * Pins down how table sources become the text that the game reads. Formulas are first evaluated on
 * their own, then a whole table is built with loops, defaults and shared definitions, and at last
 * small faulty tables must fail with a message that points to the place.
 */
#include "pack/tables/Tables.h"

#include "pack/tables/TablesFormula.h"

#include <gmock/gmock.h>

using Engine::DataError;
using Engine::Json;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

TEST(Tables, FormulasFollowTheirPrecedence)
{
    // Powers group from the right: 2 ^ 9 is 512. They bind tighter than the sign, so the third is
    // -4 - 1. The range takes in the sum, 1..4, whose even squares give 4 + 16. A curve gives 2
    // halfway and stays at 3 beyond its end.
    const std::pair<const char*, const char*> cases[] = {
        {"1 + 2 * 3 ^ 2", "19"},
        {"2 ^ 3 ^ 2", "512"},
        {"-2 ^ 2 - 8 / 4 / 2", "-5"},
        {"1 < 2 && !(2 <= 1) ? 'yes' : 'no'", "yes"},
        {"sum([x * x for x in 1..2 + 2 if x % 2 == 0])", "20"},
        {"([1, 2] + [3.5])[2]", "3.5"},
        {"curve(15, [[10, 1], [20, 3]]) + curve(99, [[10, 1], [20, 3]])", "5"},
        {"digits(12345, 2) + digits(0.256, 1)", "12000.3"},
        {"floor(1000 ^ (1 / 3))", "10"},
        {"sum([pick([0, 1, 0], seed) for seed in 1..50])", "50"}};
    for (const auto& [formula, result] : cases)
        EXPECT_EQ(Pack::ParseFormula(formula)(Pack::Scope::Root()).ToText(), result) << formula;
}

TEST(Tables, GroupsLoopsAndDefaultsMakeTheRowsOfOneLanguage)
{
    const Json shared = Json::Parse(R"j({ "twice(x)": "=x * two", "two": 2 })j");
    const Json table = Json::Parse(R"j({
        "columns": { "Id": "=row", "Name": null, "Items": [0] },
        "rows": [
            { "Name": { "en": "Box", "zh": "箱" }, "Items": [[1, 2], [3, 4]] },
            { "for": { "n": "=1..3" }, "if": "=n != 2", "Name": "x${twice(n)}", "rows": [{}, { "Items": "=n" }] }
        ] })j");
    // The loop skips 2 and makes two rows each for 1 and 3; the ids run on over all rows. An
    // omitted cell takes its default, and nested lists are joined by commas inside and bars
    // outside.
    EXPECT_EQ(Pack::BuildTable(table, shared, "zh"),
              "Id\tName\tItems\n1\t箱\t1,2|3,4\n2\tx2\t0\n3\tx2\t1\n4\tx6\t0\n5\tx6\t3\n");
}

TEST(Tables, WhatTheGameWouldMisreadFailsTheBuild)
{
    // 2 ^ 31 is one more than a signed 32-bit number holds.
    const std::pair<const char*, const char*> cases[] = {
        {R"({ "Id": 1, "Hp": 1.5 })", "row 1, Hp: 1.5 is not a whole number"},
        {R"({ "Id": 1, "Hp": "=2 ^ 31" })", "out of the game's range"},
        {R"({ "Id": 1, "Hp": [] })", "a list is empty"},
        {R"({ "Id": 1, "Hp": "a\tb" })", "a tab"},
        {R"({ "Id": 1 }, { "Id": 1 })", "row 2, Id: 1 is taken"},
        {R"({ "Hp": 1 })", "Id: the cell is missing"},
        {R"({ "Id": 1, "HP": 1 })", "no column 'HP'"},
        {R"({ "Id": "=level" })", "'level' is not defined"},
        {R"({ "Id": "=1 +" })", "at character 4"}};
    for (const auto& [rows, message] : cases) {
        // Null means that a column has no default, so a row must give its Id but may omit Hp.
        const Json table =
            Json::Parse(std::string(R"({ "columns": { "Id": null, "Hp": 0 }, "rows": [)") + rows + "] }");
        EXPECT_THAT([&] { Pack::BuildTable(table, Json::Object{}, "en"); },
                    ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

} // namespace
