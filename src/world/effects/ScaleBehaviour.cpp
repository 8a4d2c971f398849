/*
 * Drives the scale from the clock for as long as m_Duration is above zero. Both forms of Play
 * restart the clock, and a pulse that runs out sets m_Duration to zero, which is also how
 * IsPlaying knows that it is over.
 */
#include "world/effects/ScaleBehaviour.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace Framework {

void ScaleBehaviour::Play(float speed, float startScale, float endScale, float completeScale, float duration, bool loop)
{
    m_Speed = speed;
    SetScales(startScale, endScale, completeScale);
    Restart(duration, loop);
}

// With a duration of zero the object stays at the end scale, as Update then leaves it alone. A
// negative one stops the pulse at its present scale.
void ScaleBehaviour::Play(float duration, bool loop)
{
    Restart(duration, loop);
    if (duration >= 0)
        SetScale(m_EndScale);
}

void ScaleBehaviour::Stop()
{
    Restart(0, false);
    SetScale(m_CompleteScale);
}

void ScaleBehaviour::SetScale(float scale)
{
    GetTransform()->SetLocalScale(Vector3(scale));
}

void ScaleBehaviour::SetScales(float startScale, float endScale, float completeScale)
{
    m_StartScale = startScale;
    m_EndScale = endScale;
    m_CompleteScale = completeScale;
}

void ScaleBehaviour::DescribeFields(Engine::FieldList& fields)
{
    fields("m_Speed", m_Speed)("m_StartScale", m_StartScale)("m_EndScale", m_EndScale);
    fields("m_CompleteScale", m_CompleteScale)("m_Duration", m_Duration)("m_Loop", m_Loop);
}

// A duration that came from the fields counts from here.
void ScaleBehaviour::Start()
{
    m_StartTime = Engine::Time::Now();
}

void ScaleBehaviour::Update()
{
    if (!IsPlaying())
        return;
    const double elapsed = Engine::Time::Now() - m_StartTime;
    // A looping pulse ignores the length of its duration, which need only be above zero.
    if (elapsed >= m_Duration && !m_Loop) {
        m_Duration = 0;
        SetScale(m_CompleteScale);
        return;
    }
    // At speed 8 the swing reaches 1 after 1/16 second and is back at 0 after 1/8.
    const double swing = std::abs(std::sin(elapsed * m_Speed * std::numbers::pi));
    SetScale(Engine::Lerp(m_StartScale, m_EndScale, static_cast<float>(swing)));
}

void ScaleBehaviour::Restart(float duration, bool loop)
{
    m_Duration = duration;
    m_Loop = loop;
    m_StartTime = Engine::Time::Now();
}

} // namespace Framework
