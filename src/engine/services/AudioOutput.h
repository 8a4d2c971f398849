#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace Engine {

class AudioClip;

// Turns loud passages down, at once and with a slow recovery, so that no number of sounds can clip.
class Limiter {
public:
    static constexpr float Ceiling = 0.9f;

    // Pairs of a left and a right sample.
    void Process(std::span<float> samples);

private:
    float m_Gain = 1;
};

// The sound device: one streamed piece of music and a fixed number of voices for short clips.
class AudioOutput {
public:
    static constexpr int VoiceCount = 24;

    // Null where there is no device.
    static std::unique_ptr<AudioOutput> Open();
    ~AudioOutput();

    void PlayMusic(std::shared_ptr<AudioClip> clip, bool loop, double fromSeconds);
    void SetMusicVolume(float volume);
    void StopMusic();

    // Cuts off what the voice was playing.
    void PlayVoice(int voice, const std::shared_ptr<AudioClip>& clip, float volume);

private:
    AudioOutput() = default;

    Limiter m_Limiter;
    _Mix_Music* m_Music = nullptr;
    // The music is decoded from its bytes as it plays.
    std::shared_ptr<AudioClip> m_MusicClip;
    // Null for a clip that could not be decoded.
    std::map<std::shared_ptr<AudioClip>, Mix_Chunk*> m_Decoded;
};

} // namespace Engine
