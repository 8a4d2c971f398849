/*
 * Turns the command line into an `Options` value and holds the help text. Parsing goes through the
 * arguments once: flags and subjects are handled on the spot, while an option with a value
 * consumes the next argument too. Helpers report a bad value by throwing `bad_optional_access`,
 * the same exception that an empty parse result throws, and the parser turns it into a message
 * that names the option.
 */
#include "preview/Options.h"

#include "engine/core/text/Strings.h"

#include <stdexcept>

namespace Preview {

// The defaults in parentheses repeat the initial values in `Options`, such as 1900 for the width,
// so a change to one needs a change to the other.
const char* const Usage = R"(Draws packaged templates or sprites on a contact sheet.

usage: preview [options] bundle/name...     a * in the name stands for anything: 'role/boss_*'

  --out FILE           the sheet (preview.png)
  --sprites            the names are sprites, not templates: --sprites 'dropicon/*'
  --frames N           a strip of N pictures over time (1)
  --seconds S          how long the strip lasts (the animation's length, or 1); for one picture, when it is taken
  --play A,B           a strip for each of these animations of the rig
  --display SLOT=N     what a slot of the rig shows
  --show PATH,...      activates these descendants first; 'all' for every one
  --hide PATH,...      deactivates these
  --move X,Y           carries it along at this speed, to see its trail
  --boxes              outlines hit boxes and marks the origin and fire points; on a canvas, outlines texts
  --zoom Z             1 is the size in the game
  --view X,Y,W,H       the part of the world to show, from its lower left (all that it draws)
  --size WxH           the window for interface templates (1334x750, cropped to a small one)
  --language L         english or chinese
  --background COLOR   #rrggbb
  --width PIXELS       where the sheet's rows wrap (1900)
)";

namespace {

// Splits the text and parses each piece; `value()` throws for a piece that is no number. A wrong
// count throws the same exception, so callers may index up to `count` without checking: "3,4" with
// a count of 2 gives 3 and 4, while "3" throws.
std::vector<float> Numbers(const std::string& text, char separator, std::size_t count)
{
    std::vector<float> numbers;
    for (const std::string& piece : Engine::Split(text, separator))
        numbers.push_back(Engine::ParseFloat(piece).value());
    if (numbers.size() != count)
        throw std::bad_optional_access();
    return numbers;
}

// Zero is refused as well, since zoom and frame count serve as divisors or scales later.
float PositiveNumber(const std::string& text)
{
    const float number = Engine::ParseFloat(text).value();
    if (number <= 0)
        throw std::bad_optional_access();
    return number;
}

// Throws `bad_optional_access` for a wrong value.
void SetOption(Options& options, const std::string& name, const std::string& value)
{
    if (name == "--out") {
        options.output = value;
    } else if (name == "--frames") {
        // Rounding up keeps the count at one or more: 0.5 gives 1 and 2.5 gives 3.
        options.frames = Engine::CeilToInt(PositiveNumber(value));
    } else if (name == "--seconds") {
        options.seconds = PositiveNumber(value);
    } else if (name == "--play") {
        options.animations = Engine::Split(value, ',');
    } else if (name == "--display") {
        const auto pieces = Engine::Split(value, '=');
        // Repeated options add up here, while a second `--play`, `--show` or `--hide` replaces the
        // first list. "head=2" selects display 2 for the slot "head".
        options.displays.emplace_back(pieces.front(), Engine::ParseInt(pieces.back()).value());
    } else if (name == "--show") {
        options.shown = Engine::Split(value, ',');
    } else if (name == "--hide") {
        options.hidden = Engine::Split(value, ',');
    } else if (name == "--move") {
        const auto numbers = Numbers(value, ',', 2);
        options.velocity = {numbers[0], numbers[1]};
    } else if (name == "--zoom") {
        options.zoom = PositiveNumber(value);
    } else if (name == "--view") {
        const auto numbers = Numbers(value, ',', 4);
        options.view = {numbers[0], numbers[1], numbers[2], numbers[3]};
    } else if (name == "--size") {
        const auto numbers = Numbers(value, 'x', 2);
        options.screenSize = {numbers[0], numbers[1]};
    } else if (name == "--language" && (value == "english" || value == "chinese")) {
        options.language = value == "chinese" ? Engine::SystemLanguage::Chinese : Engine::SystemLanguage::English;
    } else if (name == "--background") {
        options.background = Engine::Color::Parse(value).value();
    } else if (name == "--width") {
        options.sheetWidth = Engine::CeilToInt(PositiveNumber(value));
    } else {
        // Reached by unknown names, and also by `--language` with a value other than the two it
        // accepts.
        throw std::bad_optional_access();
    }
}

} // namespace

Options Options::Parse(std::span<const std::string> arguments)
{
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--sprites") {
            options.showsSprites = true;
        } else if (argument == "--boxes") {
            options.showsBoxes = true;
        } else if (!argument.starts_with("--")) {
            options.subjects.push_back(argument);
        } else {
            // Advances the loop's own index, so the value is not read again as a subject. It is
            // taken whatever it looks like, which lets `--move -1,0` through.
            const std::string value = ++i < arguments.size() ? arguments[i] : "";
            try {
                SetOption(options, argument, value);
            } catch (const std::bad_optional_access&) {
                throw std::invalid_argument("cannot make sense of \"" + argument + " " + value + "\"");
            }
        }
    }
    return options;
}

} // namespace Preview
