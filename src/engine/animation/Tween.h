#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/math/Math.h"

#include <functional>
#include <memory>

namespace Engine {

class Transform;

// A handle of a change over game time, from whatever the value is at the tween's first step. It runs whether or
// not its target is active, and ends without a callback when the target is destroyed. Dropping the handle changes
// nothing, and the handle of an ended tween ignores every call.
class Tween {
public:
    static Tween Move(Transform& target, Vector3 worldPosition, float seconds);
    static Tween MoveX(Transform& target, float worldX, float seconds);
    static Tween MoveY(Transform& target, float worldY, float seconds);
    static Tween LocalMove(Transform& target, Vector3 localPosition, float seconds);
    static Tween LocalMoveX(Transform& target, float localX, float seconds);
    static Tween LocalMoveY(Transform& target, float localY, float seconds);
    static Tween Scale(Transform& target, Vector3 localScale, float seconds);

    Tween() = default;

    Tween SetEase(Ease ease) const;
    // After every step, the last one included.
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    bool IsActive() const;
    // Stops it where it is; no further callback runs.
    void Kill() const;
    // Jumps to the end and calls back.
    void Complete() const;

    // For the frame loop.
    static void AdvanceAll(float deltaTime);

    struct State;

private:
    explicit Tween(std::weak_ptr<State> state) : m_State(std::move(state)) {}
    static Tween Begin(State state);

    std::weak_ptr<State> m_State;
};

} // namespace Engine
