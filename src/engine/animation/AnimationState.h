#pragma once

#include "engine/animation/Rig.h"

namespace Engine {

// One playing of an armature's animation. It stays readable after the armature has let go of it.
class AnimationState {
public:
    AnimationState(std::shared_ptr<const Rig::Animation> animation, int plays, float fadeSeconds, int layer,
                   std::string group);

    const std::string& Name() const { return m_Animation->name; }
    // False once it has completed, been stopped or been replaced.
    bool IsPlaying() const { return m_IsPlaying; }
    // Keeps the pose, and leaves the time to be set by hand.
    void Stop() { m_IsPlaying = false; }

    float TimeScale() const { return m_TimeScale; }
    void SetTimeScale(float scale) { m_TimeScale = scale; }
    // Seconds into the current play.
    float CurrentTime() const { return m_Time; }
    void SetCurrentTime(float seconds) { m_Time = std::clamp(seconds, 0.f, TotalTime()); }
    float TotalTime() const { return m_Animation->duration; }

private:
    friend class Armature;

    // True in the step in which its last play ends.
    bool Advance(float deltaTime);
    void FadeOut(float seconds);
    bool IsGone() const { return m_IsFadingOut && m_Weight <= 0; }
    // From 0 to 1.
    float Progress(float phase = 0) const;

    std::shared_ptr<const Rig::Animation> m_Animation;
    int m_PlaysLeft; // 0 is for ever
    int m_Layer;
    std::string m_Group;
    float m_Time = 0;
    float m_TimeScale = 1;
    float m_Weight;
    float m_FadeRate; // weight a second
    bool m_IsPlaying = true;
    bool m_IsFadingOut = false;
};

} // namespace Engine
