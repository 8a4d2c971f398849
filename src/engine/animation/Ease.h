#pragma once

#include <span>
#include <string_view>

namespace Engine {

// The numbers are stored in the skill table.
// clang-format off
enum class Ease {
    Unset, // as OutQuad
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};
// clang-format on

std::span<const std::string_view> EnumNames(Ease);

// 0 at 0 and 1 at 1. An unknown ease counts as unset.
float Evaluate(Ease ease, float t);

} // namespace Engine
