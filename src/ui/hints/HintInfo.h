#pragma once

#include "engine/canvas/graphics/Text.h"

namespace Framework {

// How a floating label looks and plays: it scales, then moves, then fades. Durations are seconds.
struct HintInfo {
    HintInfo(float fromScale, float toScale, float scaleSeconds, Vector2 offset, float moveSeconds, float fadeSeconds)
        : startScale(fromScale),
          endScale(toScale),
          scaleDuration(scaleSeconds),
          moveOffset(offset),
          moveDuration(moveSeconds),
          fadeoutDuration(fadeSeconds)
    {}

    int fontSize = 0; // 0 or less: the font's own
    Engine::FontStyle fontStyle = Engine::FontStyle::Normal;
    Engine::Color color = Engine::Color::White;
    Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter;
    float startScale;
    float endScale;
    float scaleDuration;
    Vector2 moveOffset; // canvas units
    float moveDuration;
    float fadeoutDuration;
    float lineSpacing = 1;
    bool isRichText = true;
};

} // namespace Framework
