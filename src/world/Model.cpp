/*
 * Gives battle objects their destruction flag, straight movement, distances and animation helpers.
 * Movement by SetPos reports its positions, either for one frame or in a routine that runs until
 * arrival or destruction. The animation helpers look the animator up on the object and cope with
 * its absence.
 */
#include "world/Model.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace Client {

void Model::Destroy()
{
    m_IsDestroy = true;
    GameBehaviour::Destroy();
}

void Model::MoveDirection(Vector3 dir, float speed)
{
    // The direction is not normalised: (3, 4, 0) has length 5 and moves five times as far as a
    // unit vector.
    SetPos(Pos() + dir * (Engine::Time::DeltaTime() * speed));
}

Engine::Tween Model::MoveToPos(Vector3 targetPos, float speed, std::function<void()> onComplete)
{
    // A distance of 10 at speed 5 takes 2 seconds. The speed must be above zero.
    const float seconds = glm::distance(Pos(), targetPos) / speed;
    return Engine::Tween::Move(*GetTransform(), targetPos, seconds).OnComplete(std::move(onComplete));
}

void Model::StartMoveToPos(Vector3 targetPos, float speed, std::function<void()> onCompleted)
{
    StartRoutine(OnStartMoveToPos(targetPos, speed, std::move(onCompleted)));
}

// The arguments are taken by value because the routine outlives the call that started it.
Engine::Routine Model::OnStartMoveToPos(Vector3 targetPos, float speed, std::function<void()> onCompleted)
{
    const Vector3 start = Pos();
    const float duration = glm::distance(start, targetPos) / speed;
    for (float elapsed = 0; !m_IsDestroy && elapsed < duration;) {
        elapsed += Engine::Time::DeltaTime();
        SetPos(Engine::Lerp(start, targetPos, elapsed / duration));
        co_await Engine::NextFrame();
    }
    // Reached after destruction as well as on arrival, so the callback must cope with both. If the
    // distance is zero, the loop is skipped entirely.
    if (onCompleted)
        onCompleted();
}

float Model::DistanceTo(MOVE_MODE mode, const Model& target) const
{
    // For offsets of 3 and 4 the modes give 3, 4 and 5.
    const Vector2 apart = glm::abs(Vector2(target.Pos() - Pos()));
    return mode == MOVE_MODE::D_X ? apart.x : mode == MOVE_MODE::D_Y ? apart.y : glm::length(apart);
}

Engine::AnimationClip* Model::FindAniClip(std::string_view clipName) const
{
    auto* animator = GetComponent<Engine::Animator>();
    return animator ? animator->FindClip(clipName) : nullptr;
}

void Model::AddClipEvent(Engine::AnimationClip* clip, float timing, std::string callbackName, std::string pstr)
{
    if (!clip)
        return;
    // The event is added to the clip itself, so a second call with the same values adds a second
    // entry.
    clip->events.push_back({timing, std::move(callbackName), std::move(pstr)});
    if (auto* animator = GetComponent<Engine::Animator>())
        animator->Rebind();
}

Engine::Routine Model::TestCheckActionExit(std::string /*aniName*/, std::function<void()> onExit)
{
    const Engine::Ref animator = GetComponent<Engine::Animator>();
    // The animator is tested again each frame, as it may vanish during the wait.
    while (animator && animator->IsInState("testbone") && animator->NormalizedTime() < animator->StateLength())
        co_await Engine::NextFrame();
    if (onExit)
        onExit();
}

void Model::ReceiveMessage(std::string_view name, const std::string& argument)
{
    if (name == "OnAnimationClipFrame")
        OnAnimationClipFrame(argument);
}

} // namespace Client
