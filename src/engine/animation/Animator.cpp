/*
 * Plays keyframed clips on scene objects. Begin makes a clip current and poses it at time 0;
 * Update then moves the time on, poses the targets, sends the messages that fell due and, at the
 * end, starts the clip named as next. Poses are worked out against a rest pose kept per target, so
 * they don't pile up from frame to frame. The current clip is a pointer into the clip list, which
 * must not be reallocated while one plays.
 */
#include "engine/animation/Animator.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Time.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace Engine {

namespace {

void SetAlpha(const Transform& target, float alpha)
{
    if (auto* sprite = target.GetComponent<SpriteRenderer>())
        sprite->SetColor(sprite->GetColor().WithAlpha(alpha));
    else if (auto* group = target.GetComponent<CanvasGroup>())
        group->SetAlpha(alpha);
}

} // namespace

void AnimationClip::Channel::DescribeFields(FieldList& fields)
{
    fields("target", target)("move", move)("rotate", rotate)("scale", scale)("alpha", alpha);
}

void AnimationClip::Cue::DescribeFields(FieldList& fields)
{
    fields("seconds", seconds)("message", message)("argument", argument);
}

void AnimationClip::DescribeFields(FieldList& fields)
{
    fields("name", name)("duration", duration)("loop", loop)("next", next)("channels", channels)("events", events);
}

void Animator::DescribeFields(FieldList& fields)
{
    fields("clips", m_Clips)("speed", m_Speed);
}

void Animator::OnAdded()
{
    // Checked up front because the time is divided by the duration, and because Update ignores the
    // result of playing the next clip.
    for (const AnimationClip& clip : m_Clips)
        if (clip.duration <= 0 || (!clip.next.empty() && !FindClip(clip.next)))
            throw DataError(GetTransform()->Path() + ": the clip \"" + clip.name +
                            "\" has no duration, or an unknown next clip");
}

AnimationClip* Animator::FindClip(std::string_view name)
{
    const auto found = std::ranges::find(m_Clips, name, &AnimationClip::name);
    return found == m_Clips.end() ? nullptr : &*found;
}

bool Animator::Play(std::string_view name)
{
    AnimationClip* clip = FindClip(name);
    if (clip)
        Begin(clip);
    return clip;
}

void Animator::Rebind()
{
    if (!m_Clips.empty())
        Begin(&m_Clips.front());
}

float Animator::NormalizedTime() const
{
    return m_Current ? static_cast<float>(m_Time / m_Current->duration) : 0;
}

void Animator::Begin(AnimationClip* clip)
{
    m_Current = clip;
    m_Time = 0;
    Pose();
}

void Animator::Update()
{
    if (!m_Current)
        return;
    // The time runs on past the end of a clip that doesn't loop, which NormalizedTime reports. A
    // negative speed counts as 0.
    const double before = std::exchange(m_Time, m_Time + Time::DeltaTime() * std::max(0.f, m_Speed));
    if (before >= m_Current->duration && !m_Current->loop)
        return;
    Pose();
    SendCues(before, m_Time);
    // Reads the current clip afresh: if a receiver has played another one, the time is back at 0
    // and this does nothing, so the receiver's choice stands.
    if (m_Time >= m_Current->duration && !m_Current->next.empty())
        Play(m_Current->next);
}

// Records the rotation and scale the first time a target is posed, and returns that record from
// then on. The reference holds until another target is added.
Animator::RestPose& Animator::RestPoseOf(Transform& target)
{
    for (RestPose& rest : m_RestPoses)
        if (rest.target == &target)
            return rest;
    return m_RestPoses.emplace_back(RestPose{&target, target.LocalRotation(), target.LocalScale()});
}

void Animator::Pose()
{
    const double laps = m_Time / m_Current->duration;
    // Tracks are sampled from 0 to 1: 2.25 laps give 0.25 in a looping clip and 1 in any other.
    const auto time = static_cast<float>(m_Current->loop ? laps - std::floor(laps) : std::min(laps, 1.0));
    for (const AnimationClip::Channel& channel : m_Current->channels) {
        Transform& target = channel.target ? *channel.target : *GetTransform();
        RestPose& rest = RestPoseOf(target);
        if (!channel.move.IsEmpty()) {
            const Vector3 offset(channel.move.Sample(time), 0);
            // Swaps the offset of the last pose for the new one: at x 12 with an old offset of 2
            // and a new one of 3, the object goes to 13.
            target.SetLocalPosition(target.LocalPosition() - std::exchange(rest.offset, offset) + offset);
        }
        if (!channel.rotate.IsEmpty())
            target.SetLocalRotation(rest.rotation * RotationZ(channel.rotate.Sample(time).x));
        if (!channel.scale.IsEmpty())
            target.SetLocalScale(rest.scale * Vector3(channel.scale.Sample(time), 1));
        if (!channel.alpha.IsEmpty())
            SetAlpha(target, channel.alpha.Sample(time).x);
    }
}

void Animator::SendCues(double from, double to)
{
    // A receiver may add cues or play another clip.
    const AnimationClip& clip = *m_Current;
    for (const AnimationClip::Cue& cue : std::vector(clip.events)) {
        // The first lap in which the cue is not yet behind: with a duration of 1, a cue at 0.2 and
        // a step from 0.9, that is lap 1, due at 1.2.
        const double lap = clip.loop ? std::max(0.0, std::ceil((from - cue.seconds) / clip.duration)) : 0;
        const double due = cue.seconds + lap * clip.duration;
        // The start of the step counts and its end does not, so a cue on the border of two steps
        // goes out once. The end of a clip that doesn't loop is the exception, as Update sends
        // nothing after it.
        if (due >= from && (due < to || (due == to && due == clip.duration && !clip.loop)))
            GetSceneObject()->SendMessage(cue.message, cue.argument);
    }
}

} // namespace Engine
