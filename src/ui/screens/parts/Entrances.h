#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Transform.h"

// How windows arrive on the screen.
namespace Client::Entrances {

// Leaves the window enlarged: what stands on it is drawn 5/6 of its final size in the template.
inline Engine::Tween Grow(Engine::Transform& window)
{
    constexpr float EndScale = 1.2f;
    constexpr float Seconds = 0.2f;
    return Engine::Tween::Scale(window, Vector3(EndScale), Seconds);
}

// From small back to the scale that the window has now.
inline Engine::Tween Pop(Engine::Transform& window)
{
    constexpr float StartScale = 0.3f;
    constexpr float Seconds = 0.3f;
    const Vector3 restingScale = window.LocalScale();
    window.SetLocalScale(Vector3(StartScale));
    return Engine::Tween::Scale(window, restingScale, Seconds);
}

// From `offset` canvas units away back to where the window is now.
inline Engine::Tween Slide(Engine::Transform& window, Vector2 offset, float seconds)
{
    const Vector3 restingPlace = window.LocalPosition();
    window.SetLocalPosition(restingPlace + Vector3(offset, 0));
    return Engine::Tween::LocalMove(window, restingPlace, seconds);
}

} // namespace Client::Entrances
