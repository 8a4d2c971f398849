#pragma once

#include "framework/Manager.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Framework {

// The music, the sound effects and the player's two switches for them, which last from run to run.
class SoundManager : public Manager<SoundManager> {
public:
    using Clip = std::shared_ptr<Engine::AudioClip>;

    bool SoundSwitch() const { return m_SoundSwitch; }
    void SetSoundSwitch(bool on);
    bool MusicSwitch() const { return m_MusicSwitch; }
    void SetMusicSwitch(bool on);
    // Resumes or pauses the music without touching the switch.
    void ApplyMusicSwitch(bool on);

    // Names the bundle that clips are loaded from by name.
    void LoadBundleResource(std::string abName) { m_ABName = std::move(abName); }
    Clip LoadAudioClip(std::string_view clipName);
    void Add(std::string_view key, Clip clip);
    Clip Get(std::string_view key) const;

    void PlaySound(const Clip& clip, Vector3 position, float volume);
    void PlaySound(std::string_view clipName, float volume);
    void PlaySound(std::string_view abName, std::string_view clipName);

    // With the music switched off the clip is left paused at its start.
    void PlayMusic(std::string_view name, bool loop, float volume);
    // Does nothing while the music is switched off.
    void PlayMusic(std::string_view abName, std::string_view clipName, bool loop, float volume);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();

    void Awake() override;

private:
    void StartMusic(Clip clip, bool loop, float volume);

    Engine::Ref<Engine::AudioSource> m_AudioSource;
    std::string m_ABName;
    std::map<std::string, Clip, std::less<>> m_Sounds;
    bool m_SoundSwitch = true;
    bool m_MusicSwitch = true;
};

} // namespace Framework
