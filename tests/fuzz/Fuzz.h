#pragma once

#include "support/GameTest.h"

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace Fuzz {

using Dice = std::mt19937;

// What each fuzzer defines.
struct Target {
    // Good inputs to start from, made of the packaged content.
    std::vector<std::string> (*seeds)();
    // Catches the errors that count as a clear refusal. Any other exception is a finding, like a crash or a hang.
    void (*run)(std::string_view input);
    // Optional: a change that keeps the input's form, where changing bytes would seldom get past the parser.
    // An empty result leaves the change to libFuzzer.
    std::string (*mutate)(std::string_view input, Dice& dice) = nullptr;
};

extern const Target TheTarget;

// Throws, which makes the input a finding.
void Require(bool holds, std::string_view what);

// Of a list that is not empty.
template <class List>
auto& Pick(List& list, Dice& dice)
{
    return std::data(list)[dice() % std::size(list)];
}

// Relative paths and bytes of the packaged files with that ending, in the order of their paths.
std::map<std::string, std::string> PackagedFiles(std::string_view ending);

// The tests' fixture, outside a test.
class Game : public GameTest {
public:
    using GameTest::DataFolder, GameTest::LoadSceneWithoutTables, GameTest::TryLaunch;
    using GameTest::Restart, GameTest::RunFor, GameTest::Step, GameTest::TakeErrors, GameTest::WaitFor;

private:
    void TestBody() override {}
};

// One run for all inputs, which `start` begins at the first call.
Game& LastingGame(void (*start)(Game&));

} // namespace Fuzz
