/*
 * Runs a Playtest from the command line. Parse turns pairs of an option and its value into
 * Playtest::Options, the run gets these along with standard output, and its result is printed
 * there as JSON. The exit status tells a script whether the run was free of stalls and errors,
 * went wrong, or was given a word that makes no sense.
 */
#include "support/playtest/Playtest.h"

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <map>
#include <span>
#include <stdexcept>
#include <string_view>

namespace {

// Kept apart from EXIT_FAILURE, which reports a run that went wrong.
constexpr int UsageStatus = 2;
constexpr const char* Usage =
    "usage: playtest --minutes N --seed S --style idle|eager|monkey [--language en|zh] [--shots DIR]\n";

template <class T>
T Number(std::string_view text)
{
    T number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text has to be used up, so "5x" fails. The negated comparison refuses NaN as well
    // as negative numbers.
    if (error != std::errc() || end != text.end() || !(number >= 0))
        throw std::invalid_argument(std::string(text));
    return number;
}

template <class T>
T Choice(std::string_view text, const std::map<std::string_view, T>& choices)
{
    // Checked first because `at` would throw std::out_of_range, which main does not answer with
    // the usage.
    if (!choices.contains(text))
        throw std::invalid_argument(std::string(text));
    return choices.at(text);
}

// Throws `std::invalid_argument` with the word that it does not understand.
Playtest::Options Parse(std::span<char*> words)
{
    using Engine::SystemLanguage;
    using Style = Playtest::Style;
    Playtest::Options options;
    // Ends at an unknown name or when fewer than two words remain, so an option without its value
    // stays in `words`. If an option is repeated, the last one counts.
    for (; words.size() >= 2; words = words.subspan(2)) {
        const std::string_view name = words[0];
        const std::string_view value = words[1];
        if (name == "--minutes")
            options.minutes = Number<double>(value);
        else if (name == "--seed")
            options.seed = Number<std::uint64_t>(value);
        else if (name == "--style")
            options.style =
                Choice<Style>(value, {{"idle", Style::Idle}, {"eager", Style::Eager}, {"monkey", Style::Monkey}});
        else if (name == "--language")
            options.language = Choice<SystemLanguage>(
                value, {{"en", SystemLanguage::English}, {"zh", SystemLanguage::ChineseSimplified}});
        else if (name == "--shots")
            options.shots = value;
        else
            break;
    }
    // Whatever remains begins with the word at fault.
    if (!words.empty())
        throw std::invalid_argument(words[0]);
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const Playtest::Result result = Playtest(Parse({argv + 1, argv + argc}), std::cout).Run();
        std::cout << result.ToJson() << '\n';
        return result.stalls == 0 && result.errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::invalid_argument& word) {
        // std::invalid_argument is a std::exception too, so this handler has to stand before the
        // general one.
        std::cerr << "playtest: cannot make sense of \"" << word.what() << "\"\n" << Usage;
        return UsageStatus;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
