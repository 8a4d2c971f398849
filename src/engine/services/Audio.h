#pragma once

#include "engine/scene/Component.h"
#include "engine/services/bundles/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

// An Ogg Vorbis recording. It stays compressed: a source streams it, and a one-shot decodes it at first use.
class AudioClip : public Asset {
public:
    static constexpr std::string_view Extension = ".ogg";
    static std::shared_ptr<AudioClip> Load(AssetSource source);

    double Seconds() const { return m_Seconds; }
    const std::string& Bytes() const { return m_Bytes; }

private:
    std::string m_Bytes;
    double m_Seconds = 0;
};

// The music player. Only one source is heard at a time: the one that was last played or resumed.
// It keeps real time, whatever the time scale, and keeps its state also where nothing can be heard.
class AudioSource : public Behaviour {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return m_Clip; }
    // Stops what was playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    // Takes effect at the next `Play`.
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);

    // From the start; nothing without a clip.
    void Play();
    void Stop();
    void Pause();
    // Goes on where `Pause` stopped; nothing unless paused.
    void Resume();

    // False while paused, and after the end of a clip that does not loop.
    bool IsPlaying() const;
    bool IsPaused() const { return m_State == State::Paused; }
    // Seconds into the clip.
    double Position() const;

    void DescribeFields(FieldList& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };

    double Elapsed() const;

    std::shared_ptr<AudioClip> m_Clip;
    State m_State = State::Stopped;
    double m_ResumedAt = 0;
    double m_PlayedBefore = 0;
    float m_Volume = 1;
    bool m_Loop = false;
    bool m_IsLooping = false;
    bool m_PlayOnEnable = false;
};

// Marks where the sound is heard. Nothing is panned or fades with distance, so it has nothing to do.
class AudioListener : public Component {};

namespace Audio {

struct OneShot {
    std::string clip;
    float volume;
    double startedAt; // `Time::RealNow`
};

// Plays the clip once; null is ignored. Of one clip only the youngest few sound at once, and a clip that has only
// just started is not started again.
void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume = 1);

// The one-shots that have not ended, oldest first, whether or not anything can be heard.
std::vector<OneShot> PlayingOneShots();
// How often `PlayOneShot` was asked for a clip of this name in this run.
int PlayCount(std::string_view clip);

} // namespace Audio

} // namespace Engine
