// The input's first byte chooses a table, and the rest is its text. It is loaded as a start loads it, among the first
// rows of the other tables.

#include "engine/core/Files.h"
#include "engine/core/text/Json.h"
#include "engine/core/text/Strings.h"
#include "framework/startup/Halvek.h"
#include "fuzz/Fuzz.h"

using namespace Engine;

namespace {

constexpr std::string_view Folder = "english_reference/";

// One packaged table, cut down to two small samples that each begin with the header line.
struct Table {
    std::string path; // below the data folder
    std::string firstRows;
    std::string lastRows;
};

// Built once, in the order of the paths. An input's first byte is an index into this list, so
// another set of packaged tables changes what a kept input means.
const std::vector<Table>& Tables()
{
    static const std::vector<Table> tables = [] {
        std::vector<Table> found;
        for (const auto& [path, text] : Fuzz::PackagedFiles(".txt")) {
            if (path.find(Folder) == path.npos)
                continue;
            const auto lines = Split(Trim(text), '\n');
            // `at` throws for a table that has a header and no row, so each packaged table needs
            // at least one row.
            const auto rows = [&](std::size_t first) { return lines[0] + "\n" + lines.at(first) + "\n"; };
            found.push_back({path.substr(path.find(Folder)), rows(1), rows(lines.size() / 2) + lines.back()});
        }
        return found;
    }();
    return tables;
}

std::vector<std::string> Seeds()
{
    std::vector<std::string> seeds;
    // The index becomes the first byte of both seeds of a table and goes up only after the second.
    for (char index = 0; const Table& table : Tables()) {
        seeds.push_back(index + table.firstRows);
        seeds.push_back(index++ + table.lastRows);
    }
    return seeds;
}

// Replaces what stands between two separators, so the rest of the row keeps its columns. The first
// cell has no separator before it and is left to libFuzzer.
std::string ChangeACell(std::string_view input, Fuzz::Dice& dice)
{
    static constexpr const char* Cells[] = {"",    "0",    "-1", "2147483647", "-2147483648", "4294967296", "1e38",
                                            "nan", "null", "|",  ",",          ";",           "1|2|3",      "1,2;3|4"};
    constexpr const char* Separators = "\t\n|,;";
    // The search starts at 1 or later because the first byte chooses the table: for table 9 it is
    // itself a tab. A start beyond the end finds nothing.
    const std::size_t before = input.find_first_of(Separators, 1 + dice() % (input.size() + 1));
    if (before == input.npos)
        return {};
    // The last cell ends with the input. In "1a\tb\tc", `before` 2 and `after` 4 replace just the
    // "b", and two separators side by side get a value inserted between them.
    const std::size_t after = std::min(input.find_first_of(Separators, before + 1), input.size());
    return std::string(input).replace(before + 1, after - before - 1, Fuzz::Pick(Cells, dice));
}

void Run(std::string_view input)
{
    if (input.empty())
        return;
    const Table& chosen = Tables()[static_cast<unsigned char>(input[0]) % Tables().size()];
    Fuzz::Game game;
    game.Restart();
    // The chosen table is recognised by its address in the list, and the others get their good
    // first rows.
    for (const Table& table : Tables())
        Files::Write(game.DataFolder() / table.path, &table == &chosen ? input.substr(1) : table.firstRows);
    try {
        Client::Halvek::PreloadReference();
    } catch (const DataError& error) {
        // A refusal must name the chosen table and a line. An error that blames one of the others
        // is a finding.
        Fuzz::Require(std::string_view(error.what()).starts_with(chosen.path + ", line "), error.what());
    }
}

} // namespace

const Fuzz::Target Fuzz::TheTarget{Seeds, Run, ChangeACell};
