/*
 * Changes a transform's position or scale step by step until it reaches a given value. The
 * starting functions put a State in a shared list, which owns it, and return a weak handle.
 * AdvanceAll steps the active states through ShowAt, which writes the value and runs the
 * callbacks. Ended states stay in the list until the sweep after the steps.
 */
#include "engine/animation/Tween.h"

#include "engine/core/Logger.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Transform.h"

#include <optional>
#include <vector>

namespace Engine {

namespace {

struct Property {
    Vector3 (Transform::*get)() const;
    void (Transform::*set)(Vector3);
};

constexpr Property WorldPosition{&Transform::Position, &Transform::SetPosition};
constexpr Property LocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property LocalScale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr int AllAxes = -1;

RunLocal<std::vector<std::shared_ptr<Tween::State>>> s_Tweens;

} // namespace

struct Tween::State {
    // Begin's callers fill the first five fields by position, so their order matters.
    Ref<Transform> target;
    Property property;
    int axis;
    Vector3 to;
    float duration;

    std::optional<Vector3> from;
    float elapsed = 0;
    Ease ease = Ease::Unset;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    bool hasEnded = false;
    bool isCompleting = false;

    bool IsActive() const { return !hasEnded && target; }

    void ShowAt(float progress)
    {
        Transform& transform = *target;
        // Read afresh at every step, because a tween of one axis writes the other two back as they
        // are now. That lets MoveX and MoveY run on one target together.
        Vector3 value = (transform.*property.get)();
        if (!from)
            from = value;
        // The last step takes `to` itself, free of rounding and of what the ease gives at 1.
        const Vector3 eased = progress < 1 ? *from + (to - *from) * Evaluate(ease, progress) : to;
        if (axis == AllAxes)
            value = eased;
        else
            value[axis] = eased[axis];
        (transform.*property.set)(value);

        // Set before the callback, so that a Complete from within the last step's onUpdate returns
        // at once. From an earlier step, Complete runs a nested ShowAt(1) that ends the tween, and
        // the exchange below keeps the outer call from running onComplete again.
        isCompleting = progress >= 1;
        if (onUpdate)
            Guarded(onUpdate, "a tween");
        // The update callback may have killed or completed it.
        if (isCompleting && !std::exchange(hasEnded, true) && onComplete)
            Guarded(onComplete, "a tween");
    }
};

Tween Tween::Begin(State state)
{
    return Tween(s_Tweens->emplace_back(std::make_shared<State>(std::move(state))));
}

Tween Tween::Move(Transform& target, Vector3 worldPosition, float seconds)
{
    return Begin({&target, WorldPosition, AllAxes, worldPosition, seconds});
}

Tween Tween::MoveX(Transform& target, float worldX, float seconds)
{
    // All three components get worldX, but ShowAt writes back only the one of the axis.
    return Begin({&target, WorldPosition, 0, Vector3(worldX), seconds});
}

Tween Tween::MoveY(Transform& target, float worldY, float seconds)
{
    return Begin({&target, WorldPosition, 1, Vector3(worldY), seconds});
}

Tween Tween::LocalMove(Transform& target, Vector3 localPosition, float seconds)
{
    return Begin({&target, LocalPosition, AllAxes, localPosition, seconds});
}

Tween Tween::LocalMoveX(Transform& target, float localX, float seconds)
{
    return Begin({&target, LocalPosition, 0, Vector3(localX), seconds});
}

Tween Tween::LocalMoveY(Transform& target, float localY, float seconds)
{
    return Begin({&target, LocalPosition, 1, Vector3(localY), seconds});
}

Tween Tween::Scale(Transform& target, Vector3 localScale, float seconds)
{
    return Begin({&target, LocalScale, AllAxes, localScale, seconds});
}

Tween Tween::SetEase(Ease ease) const
{
    if (const auto state = m_State.lock())
        state->ease = ease;
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const
{
    if (const auto state = m_State.lock())
        state->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const
{
    if (const auto state = m_State.lock())
        state->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const
{
    const auto state = m_State.lock();
    return state && state->IsActive();
}

void Tween::Kill() const
{
    // Only a mark, so a callback can kill any tween while AdvanceAll walks the list.
    if (const auto state = m_State.lock())
        state->hasEnded = true;
}

void Tween::Complete() const
{
    if (const auto state = m_State.lock(); state && state->IsActive() && !state->isCompleting)
        state->ShowAt(1);
}

void Tween::AdvanceAll(float deltaTime)
{
    // A tween that a callback starts takes its first step in the next frame.
    auto& tweens = *s_Tweens;
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        // The reference is to the state and not to its list entry, so it holds when a callback
        // starts a tween and the list moves to new memory.
        if (State& tween = *tweens[i]; tween.IsActive()) {
            tween.elapsed += deltaTime;
            // 0.5 of 2 seconds gives 0.25; a duration of 0 or less ends at this first step.
            tween.ShowAt(tween.duration > 0 ? Clamp01(tween.elapsed / tween.duration) : 1);
        }
    }

    // Letting go of a callback can run any destructor, so the list is in order first.
    std::vector<std::shared_ptr<State>> ended;
    // Moving a pointer out leaves a null for the erase below.
    for (auto& tween : tweens)
        if (!tween->IsActive())
            ended.push_back(std::move(tween));
    std::erase(tweens, nullptr);
}

} // namespace Engine
