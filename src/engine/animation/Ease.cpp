#include "engine/animation/Ease.h"

#include "engine/core/math/Math.h"

#include <cmath>

namespace Engine {

namespace {

// Each family is given by its "in" form; the other two are mirrored from it.
using Curve = float (*)(float);

float Bounce(float t)
{
    // Four arcs of a falling ball, each a quarter as high as the one before, run backwards.
    constexpr float Span = 2.75f;
    const float x = (1 - t) * Span;
    const auto arc = [x](float top, float halfWidth) { return halfWidth * halfWidth - (x - top) * (x - top); };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

constexpr Curve Families[] = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    Bounce,
};

// A flash that is not told how often to blink does so once, which is the plain way there.
Ease Resolve(Ease ease)
{
    switch (ease) {
    case Ease::Flash: return Ease::Linear;
    case Ease::InFlash: return Ease::InQuad;
    case Ease::OutFlash: return Ease::OutQuad;
    case Ease::InOutFlash: return Ease::InOutQuad;
    default: return ease >= Ease::Linear && ease <= Ease::InOutBounce ? ease : Ease::OutQuad;
    }
}

} // namespace

std::span<const std::string_view> EnumNames(Ease)
{
    static constexpr std::string_view Names[] = {
        "Unset",      "Linear",       "InSine",     "OutSine",   "InOutSine", "InQuad",     "OutQuad",   "InOutQuad",
        "InCubic",    "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",
        "InOutQuint", "InExpo",       "OutExpo",    "InOutExpo", "InCirc",    "OutCirc",    "InOutCirc", "InElastic",
        "OutElastic", "InOutElastic", "InBack",     "OutBack",   "InOutBack", "InBounce",   "OutBounce", "InOutBounce",
        "Flash",      "InFlash",      "OutFlash",   "InOutFlash"};
    return Names;
}

float Evaluate(Ease ease, float t)
{
    t = Clamp01(t);
    ease = Resolve(ease);
    if (ease == Ease::Linear || t == 0 || t == 1)
        return t;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const Curve in = Families[index / 3];
    switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace Engine
