/*
 * Shows a clip by the clock instead of counting updates. Play stores the start time and the
 * seconds a frame takes, and Update works out from the time gone by which frame is due and hands
 * it to SetSprite, which the subclass supplies. A slow update therefore skips sprites without
 * delaying the end.
 */
#include "world/frames/FrameAnimation.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "world/frames/AnimationManager.h"

namespace Client {

namespace {
constexpr float ShortestInterval = 1e-6f;
}

void FrameAnimation::Play(std::shared_ptr<SpriteClip> clip, int maxLoop, float speed, EndCallback onPlayEnd)
{
    if (!clip)
        return;
    m_Clip = std::move(clip);
    m_IsPause = false;
    m_CurLoop = 0;
    m_MaxLoop = maxLoop < 0 ? Engine::MaxInt : maxLoop == 0 ? m_Clip->Loop : maxLoop;
    m_StartTime = Engine::Time::Now();
    m_OnPlayEnd = std::move(onPlayEnd);
    // At speed 2 a clip of 0.1 seconds a frame runs at 0.05. A zero or negative result is
    // replaced, because Update divides by it.
    m_FrameInterval = speed != 0 && m_Clip->Interval / speed > 0 ? m_Clip->Interval / speed : ShortestInterval;
    Update();
}

void FrameAnimation::Play(const std::string& clipName, int maxLoop, float speed, EndCallback onPlayEnd)
{
    Play(AnimationManager::GetClip(clipName), maxLoop, speed, std::move(onPlayEnd));
}

void FrameAnimation::SetClip(const std::string& clipName, int index)
{
    Pause();
    m_Clip = AnimationManager::GetClip(clipName);
    if (index >= 0 && index < FrameCount())
        SetSprite(m_Clip->Frame[index]);
}

bool FrameAnimation::HasAnimation(const std::string& clipName) const
{
    return AnimationManager::IsExist(clipName);
}

void FrameAnimation::Update()
{
    const int count = FrameCount();
    if (m_IsPause || count == 0 || m_CurLoop >= m_MaxLoop)
        return;
    const int frames = Engine::FloorToInt((Engine::Time::Now() - m_StartTime) / m_FrameInterval);
    // With 4 sprites, 10 intervals give loop 2 and sprite 2. At the end the last sprite stays.
    m_CurLoop = frames / count;
    const bool hasEnded = m_CurLoop >= m_MaxLoop;
    SetSprite(m_Clip->Frame[hasEnded ? count - 1 : frames % count]);
    // The callback may play the next clip.
    if (hasEnded && m_OnPlayEnd)
        std::exchange(m_OnPlayEnd, nullptr)(*this);
}

void FrameAnimation::DescribeFields(Engine::FieldList& fields)
{
    fields("m_IsUpdateNativeSize", m_IsUpdateNativeSize);
}

} // namespace Client
