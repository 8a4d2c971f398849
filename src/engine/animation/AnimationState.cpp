/*
 * Moves one playing of an animation forward: its time, the plays it has left and its weight in the
 * blend. The armature calls Advance on every step and FadeOut when another state takes over; the
 * weight then runs down to 0, and the armature can drop the state.
 */
#include "engine/animation/AnimationState.h"

#include <cmath>

namespace Engine {

AnimationState::AnimationState(std::shared_ptr<const Rig::Animation> animation, int plays, float fadeSeconds, int layer,
                               std::string group)
    : m_Animation(std::move(animation)),
      m_PlaysLeft(plays < 0 ? m_Animation->plays : plays),
      m_Layer(layer),
      m_Group(std::move(group)),
      m_Weight(fadeSeconds > 0 ? 0 : 1),
      m_FadeRate(fadeSeconds > 0 ? 1 / fadeSeconds : 0)
{}

bool AnimationState::Advance(float deltaTime)
{
    // Done before the playing check, so that a stopped or replaced state goes on fading.
    m_Weight = Clamp01(m_Weight + m_FadeRate * deltaTime);
    if (!m_IsPlaying)
        return false;

    m_Time += deltaTime * std::max(0.f, m_TimeScale);
    // More than one play can end in a step: at 1.2 seconds of a 0.5 second animation it is 2.
    const int finished = ToInt(m_Time / TotalTime());
    if (m_PlaysLeft > 0 && (m_PlaysLeft -= finished) <= 0) {
        m_Time = TotalTime();
        m_IsPlaying = false;
        return true;
    }
    m_Time = std::fmod(m_Time, TotalTime());
    return false;
}

void AnimationState::FadeOut(float seconds)
{
    // Whatever weight it has is gone when its successor has come to the full.
    m_IsPlaying = false;
    m_IsFadingOut = true;
    m_FadeRate = seconds > 0 ? -m_Weight / seconds : 0;
    if (seconds <= 0)
        m_Weight = 0;
}

float AnimationState::Progress(float phase) const
{
    const float progress = m_Time / TotalTime() + phase;
    // Without a phase an ended play stays at exactly 1, its last pose; wrapping would throw it
    // back to 0.
    return phase == 0 ? progress : progress - std::floor(progress);
}

} // namespace Engine
