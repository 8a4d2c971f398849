#pragma once

namespace Framework {

// The places in a `FontAtlas`.
enum class FontIndex {
    Font1,
    Font2,
    Arial,
    GetItemFont,
    RedDamageFont,
    Title,
    Heiti,
    Font4,
    Font5,
    FontMonDamage,
    FontPlayerDamage,
    FontPlayerCureHP,
    FontCritical,
    FontBoom
};

} // namespace Framework
