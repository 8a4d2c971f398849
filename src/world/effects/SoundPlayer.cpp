/*
 * The clip and the sound switch are checked once, in Start; a routine then waits out Delay, if
 * above zero, and hands the clip to SoundManager.
 */
#include "world/effects/SoundPlayer.h"

#include "engine/scene/Fields.h"
#include "engine/services/Audio.h"
#include "framework/SoundManager.h"

namespace Framework {

void SoundPlayer::DescribeFields(Engine::FieldList& fields)
{
    fields("Clip", Clip)("Delay", Delay)("Volume", Volume);
}

void SoundPlayer::Start()
{
    if (Clip && SoundManager::Instance().SoundSwitch())
        StartRoutine(PlayAfterDelay());
}

Engine::Routine SoundPlayer::PlayAfterDelay()
{
    if (Delay > 0)
        co_await Engine::Seconds(Delay);
    SoundManager::Instance().PlaySound(Clip, Vector3(0), Volume);
}

} // namespace Framework
