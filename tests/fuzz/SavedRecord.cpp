// The input is the saved record, one entry a line: "i12", "f0.5", "stext", or anything else for a missing entry. The
// game is launched on it. It must refuse the record and leave it alone, or play without an exception and save a record
// that it can start from again.

#include "engine/core/text/Format.h"
#include "engine/core/text/Strings.h"
#include "engine/services/Preferences.h"
#include "fuzz/Fuzz.h"
#include "player/MainPlayer.h"
#include "player/items/ClientEquip.h"
#include "player/items/ItemManager.h"

using namespace Client;
using namespace Engine;

namespace {

// Long enough for the first shots and hits.
constexpr double PlaySeconds = 8;

// Entries count from 1, so the first line of an input lands under "Version1G1D1".
std::string Key(int number)
{
    return "Version1G1D" + std::to_string(number);
}

// Reads the entries back into the input's form. Without a count it stops at the first missing
// entry. With one, it goes at least that far and shows gaps as empty lines: with `entries` 3 and
// only entries 1 and 3 stored, the second line comes out empty.
std::string StoredRecord(int entries = 0)
{
    std::string record;
    for (int number = 1; number <= entries || Preferences::HasKey(Key(number)); ++number) {
        // The stored type is found by asking twice with different defaults. A stored int gives the
        // same answer both times, while a missing one gives 0 and then 1. This relies on a getter
        // handing back its default for an entry of another type.
        const std::string key = Key(number);
        if (Preferences::GetInt(key, 0) == Preferences::GetInt(key, 1))
            record += "i" + std::to_string(Preferences::GetInt(key));
        else if (Preferences::GetString(key, "") == Preferences::GetString(key, "?"))
            record += "s" + Preferences::GetString(key);
        else if (Preferences::HasKey(key))
            record += "f" + std::to_string(Preferences::GetFloat(key));
        // A missing entry gets its line break too, so that line numbers and entry numbers stay the
        // same.
        record += '\n';
    }
    return record;
}

// Line n goes to entry n. A line of no known type writes nothing but still uses up its number,
// which leaves a gap, and an entry stored there earlier is not removed. A number that ParseInt
// refuses is stored as 0, and strtof takes what it can read, so "finf" stores infinity.
void Store(const std::vector<std::string>& lines)
{
    for (int number = 1; const std::string& line : lines) {
        const std::string key = Key(number++);
        if (line.starts_with('i'))
            Preferences::SetInt(key, ParseInt(line.substr(1)).value_or(0));
        else if (line.starts_with('f'))
            Preferences::SetFloat(key, std::strtof(line.c_str() + 1, nullptr));
        else if (line.starts_with('s'))
            Preferences::SetString(key, line.substr(1));
    }
}

// Some of everything that a record can hold.
void Enrich(MainPlayer& player)
{
    // The calls below use one stage throughout: 34 is the current stage, its mission is accepted
    // and its finish unlocks functions, while the maximum is set to 33.
    constexpr int Stage = 34;
    player.SetStageId(Stage);
    player.SetMaxStageId(Stage - 1);
    player.AcceptMission(Stage);
    player.GetUnlockFunction().Execute(UnlockMode::FinishStage, Stage);
    player.SetChipMaxHole(2);
    player.GetHoleGroup().SetHoleChip(HolePart::Part1, ClientChip::CreateChip(714));
    player.BagAddChip(ClientChip::CreateChip(102));
    for (const int equipId : {4, 22, 1101, 1201}) {
        player.BagCreateEquip(equipId, 1);
        player.WearEquip(equipId);
    }
}

// The three seeds build on each other, since the player is not reset in between: a fresh game
// after a few seconds, the same player enriched, and that player in a dungeon.
std::vector<std::string> Seeds()
{
    Fuzz::Game game;
    std::vector<std::string> seeds;
    const auto keep = [&] {
        MainPlayer::Instance()->SaveData();
        seeds.push_back(StoredRecord());
    };
    Fuzz::Require(game.TryLaunch(), "a new game starts");
    game.RunFor(PlaySeconds);
    keep();
    Enrich(*MainPlayer::Instance());
    keep();
    MainPlayer::Instance()->SetBattleField(BattleField::Dungeon);
    MainPlayer::Instance()->SetChallengeId(1);
    keep();
    return seeds;
}

// Swaps whole lines, so the record stays well formed and the changes reach the code behind the
// parser. A line keeps its type letter unless it is copied from another line or emptied. An empty
// line has no letter and is given one of the integers.
std::string ChangeEntries(std::string_view input, Fuzz::Dice& dice)
{
    // The integers include both ends of the 32-bit range. The empty text in each list turns the
    // line into a missing entry without moving the ones after it.
    static constexpr const char* Ints[] = {"i0",  "i1",    "i-1",    "i2",          "i3",           "i7",
                                           "i31", "i2000", "i99999", "i2147483647", "i-2147483648", ""};
    static constexpr const char* Floats[] = {"f0", "f-1", "f1e-30", "f1000", "f3e38", "f-3e38", "finf", "fnan", ""};
    static constexpr const char* Texts[] = {"s", "s0001-01-01 00:00:00", "s9999-12-31 23:59:59", "s{0}\xff", ""};

    // A launch takes long, so each tries several changes.
    auto lines = Split(input, '\n');
    // One to six changes. The same line may be hit twice, and the last change then wins.
    for (unsigned changes = 1 + dice() % 6; changes > 0; --changes) {
        std::string& line = Fuzz::Pick(lines, dice);
        // One change in eight copies another line, the one way for an entry to get a type that
        // does not belong in its place. The pick may be the line itself, which changes nothing.
        if (dice() % 8 == 0)
            line = Fuzz::Pick(lines, dice);
        else
            line = line.starts_with('f')   ? Fuzz::Pick(Floats, dice)
                   : line.starts_with('s') ? Fuzz::Pick(Texts, dice)
                                           : Fuzz::Pick(Ints, dice);
    }
    std::string record;
    for (const std::string& line : lines)
        record += line + '\n';
    // The loop ends the last line with a break as well. Left in, it could count as one more entry
    // after each mutation. This needs at least one line, as Pick does above.
    record.pop_back();
    return record;
}

// The record has to be stored before the launch that reads it. After that there are two ways to
// pass: a refusal that leaves the record alone, or some seconds of play followed by a second
// launch.
void Run(std::string_view input)
{
    Fuzz::Game game;
    game.Restart();
    const auto lines = Split(input, '\n');
    Store(lines);
    // What is stored can differ from the input, so the later comparison uses a record that was
    // read back the same way. "f1e-30", for example, reads back as "f0.000000".
    const std::string stored = StoredRecord(std::ssize(lines));

    std::string exception;
    // Exceptions that are logged instead of thrown would go unnoticed otherwise. Only the first is
    // kept, with its trace, since later ones may just follow from it.
    const Connection listening = Logger::OnMessage().Connect([&](const LogEntry& entry) {
        if (entry.type == LogType::Exception && exception.empty())
            exception = entry.text + " in " + entry.trace;
    });

    // A launch that fails for another reason than an unreadable record is a finding, and its
    // message becomes the finding's text.
    if (!game.TryLaunch()) {
        Fuzz::Require(Application::Failure().starts_with("The saved game cannot be read"), Application::Failure());
        // The comparison comes after a restart and covers as many entries as the input has lines,
        // so an entry that appeared in a gap would show up too.
        game.Restart();
        Fuzz::Require(StoredRecord(std::ssize(lines)) == stored, "a refused record is left as it was");
        return;
    }
    game.RunFor(PlaySeconds);
    Fuzz::Require(exception.empty(), exception);
    Fuzz::Require(game.TryLaunch(), "the game starts from its own record");
}

} // namespace

const Fuzz::Target Fuzz::TheTarget{Seeds, Run, ChangeEntries};
