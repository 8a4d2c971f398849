/*
 * Holds the settings of one run, with defaults that apply when an option is absent. Optional
 * fields stay unset so that the studio can tell a missing choice from a given one.
 */
#pragma once

#include "engine/RunSettings.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Geometry.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Preview {

extern const char* const Usage;

// The command line; `Usage` explains it.
struct Options {
    std::vector<std::string> subjects;
    std::string output = "preview.png";
    bool showsSprites = false;

    int frames = 1;
    // Unset, a strip lasts as long as its animation, and a single picture is taken at once.
    std::optional<float> seconds;
    std::vector<std::string> animations;
    std::vector<std::pair<std::string, int>> displays;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    Vector2 velocity{0};

    bool showsBoxes = false;
    float zoom = 1;
    // Unset, the view is measured from the subject.
    std::optional<Engine::Rect> view;
    std::optional<Vector2> screenSize;
    int sheetWidth = 1900;
    Engine::Color background{0.36f, 0.33f, 0.45f, 1};
    Engine::SystemLanguage language = Engine::SystemLanguage::English;

    // Throws for an argument that makes no sense.
    static Options Parse(std::span<const std::string> arguments);
};

} // namespace Preview
