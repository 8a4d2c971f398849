/*
 * Plays music through one AudioSource and sound effects as one-shots, each under its own saved
 * switch. Awake fetches the source and reads the switches, so it must run before any playback.
 * Clips asked for by name alone come from the current bundle and are cached, while those asked for
 * by bundle and name are loaded through the ResourceManager each time. All music starts in one
 * private method, which also applies the music switch.
 */
#include "framework/SoundManager.h"

#include "engine/core/Logger.h"
#include "engine/services/Audio.h"
#include "engine/services/Preferences.h"
#include "framework/AppConst.h"
#include "framework/resources/ResourceManager.h"

namespace Framework {

namespace {

const std::string SoundKey = std::string(AppConst::AppPrefix) + "SoundEffect";
const std::string MusicKey = std::string(AppConst::AppPrefix) + "BackMusic";

SoundManager::Clip LoadClip(std::string_view abName, std::string_view clipName)
{
    return ResourceManager::Instance().LoadAsset<Engine::AudioClip>(abName, clipName);
}

} // namespace

void SoundManager::Awake()
{
    GetSceneObject()->GetOrAddComponent<Engine::AudioListener>();
    m_AudioSource = GetSceneObject()->GetOrAddComponent<Engine::AudioSource>();
    // A switch that was never saved reads as 1, so both start on. Any stored value other than 1
    // means off.
    m_SoundSwitch = Engine::Preferences::GetInt(SoundKey, 1) == 1;
    m_MusicSwitch = Engine::Preferences::GetInt(MusicKey, 1) == 1;
}

void SoundManager::SetSoundSwitch(bool on)
{
    m_SoundSwitch = on;
    Engine::Preferences::SetInt(SoundKey, on);
}

void SoundManager::SetMusicSwitch(bool on)
{
    m_MusicSwitch = on;
    Engine::Preferences::SetInt(MusicKey, on);
    ApplyMusicSwitch(on);
}

void SoundManager::ApplyMusicSwitch(bool on)
{
    if (on)
        ResumeMusic();
    else
        PauseMusic();
}

SoundManager::Clip SoundManager::LoadAudioClip(std::string_view clipName)
{
    // The cache is keyed by clip name alone. A load that gives null is not stored, so the next
    // request tries again.
    Clip clip = Get(clipName);
    if (!clip) {
        clip = LoadClip(m_ABName, clipName);
        Add(clipName, clip);
    }
    return clip;
}

void SoundManager::Add(std::string_view key, Clip clip)
{
    // For a key already present, emplace keeps the first clip and drops the new one.
    if (clip)
        m_Sounds.emplace(key, std::move(clip));
}

SoundManager::Clip SoundManager::Get(std::string_view key) const
{
    const auto found = m_Sounds.find(key);
    return found == m_Sounds.end() ? nullptr : found->second;
}

// Sounds are not placed in space, so the position makes no difference.
void SoundManager::PlaySound(const Clip& clip, Vector3 /*position*/, float volume)
{
    if (m_SoundSwitch)
        Engine::Audio::PlayOneShot(clip, volume);
}

void SoundManager::PlaySound(std::string_view clipName, float volume)
{
    // The switch is tested before loading, so a muted sound costs no load.
    if (m_SoundSwitch && !clipName.empty())
        PlaySound(LoadAudioClip(clipName), Vector3(0), volume);
}

void SoundManager::PlaySound(std::string_view abName, std::string_view clipName)
{
    if (!m_SoundSwitch)
        return;
    // A failed load is logged and goes no further, so a sound that cannot be loaded does not
    // interrupt the caller.
    try {
        PlaySound(LoadClip(abName, clipName), Vector3(0), 1);
    } catch (const std::exception& error) {
        Engine::Logger::Error(error.what());
    }
}

void SoundManager::PlayMusic(std::string_view name, bool loop, float volume)
{
    if (!name.empty())
        StartMusic(LoadAudioClip(name), loop, volume);
}

void SoundManager::PlayMusic(std::string_view abName, std::string_view clipName, bool loop, float volume)
{
    // The running music is replaced only once the new clip is there; a null clip leaves it
    // playing.
    if (auto clip = m_MusicSwitch ? LoadClip(abName, clipName) : nullptr)
        StartMusic(std::move(clip), loop, volume);
}

// Unused assets stay loaded: the music changes between two stages, and the next wave would load them all again.
void SoundManager::StopMusic()
{
    if (m_AudioSource->IsPlaying())
        m_AudioSource->Stop();
}

void SoundManager::PauseMusic()
{
    if (m_AudioSource->IsPlaying())
        m_AudioSource->Pause();
}

void SoundManager::ResumeMusic()
{
    m_AudioSource->Resume();
}

void SoundManager::StartMusic(Clip clip, bool loop, float volume)
{
    StopMusic();
    m_AudioSource->SetLoop(loop);
    m_AudioSource->SetClip(std::move(clip));
    m_AudioSource->SetVolume(volume);
    m_AudioSource->Play();
    // Pausing works only on a playing source, so the clip is started first. ResumeMusic can then
    // pick it up when the switch is turned on.
    if (!m_MusicSwitch)
        PauseMusic();
}

} // namespace Framework
