#pragma once

#include "engine/core/math/Math.h"

namespace Client {

class GameBehaviour;

// How a role drives its hit-point bar, in the world or on the canvas.
class IGameHPBar {
public:
    virtual ~IGameHPBar() = default;

    virtual void SetFollow(GameBehaviour* follow, Vector2 offset) = 0;
    virtual void ShowHp(float hp, float max) = 0;
    // Negative: always shown. Zero: hidden. Otherwise shown for that many seconds.
    virtual void ShowDuration(float duration) = 0;
    virtual void Destroy() = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    // The pulse that asks for attention.
    virtual bool IsFlash() const = 0;
    virtual void SetIsFlash(bool isFlash) = 0;
};

} // namespace Client
