#include "engine/services/AudioOutput.h"

#include "engine/core/Logger.h"
#include "engine/core/text/Format.h"
#include "engine/services/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr int SampleRate = 44100;
constexpr int BufferFrames = 1024;
constexpr float RecoverySeconds = 0.2f;

SDL_RWops* StreamOf(const AudioClip& clip)
{
    return SDL_RWFromConstMem(clip.Bytes().data(), int(clip.Bytes().size()));
}

int MixerVolume(float volume)
{
    return volume > 0 ? int(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME)) : 0;
}

void ReportUnplayable(const AudioClip& clip)
{
    Logger::Error(Format("The sound \"{0}\" cannot be played: {1}", clip.Name(), Mix_GetError()));
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA prints a page about its configuration; `Open` reports the outcome in one line.
void SilenceAlsa()
{
    using SetHandler = int (*)(decltype(&IgnoreAlsaError));
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<SetHandler>(setHandler)(IgnoreAlsaError);
}

} // namespace

void Limiter::Process(std::span<float> samples)
{
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        m_Gain += (1 - m_Gain) / (RecoverySeconds * SampleRate);
        if (const float peak = std::max(std::abs(samples[i]), std::abs(samples[i + 1])); peak * m_Gain > Ceiling)
            m_Gain = Ceiling / peak;
        samples[i] *= m_Gain;
        samples[i + 1] *= m_Gain;
    }
}

std::unique_ptr<AudioOutput> AudioOutput::Open()
{
    SilenceAlsa();
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The voices are summed as floats, which lose nothing before the limiter sees them.
    if (!hasDriver || Mix_OpenAudioDevice(SampleRate, AUDIO_F32SYS, 2, BufferFrames, nullptr, 0) != 0) {
        Logger::Info(Format("Playing without sound: {0}", SDL_GetError()));
        if (hasDriver)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }

    std::unique_ptr<AudioOutput> output(new AudioOutput());
    Mix_AllocateChannels(VoiceCount);
    const auto limit = [](void* limiter, Uint8* stream, int bytes) {
        static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
    };
    Mix_SetPostMix(limit, &output->m_Limiter);
    return output;
}

AudioOutput::~AudioOutput()
{
    StopMusic();
    for (const auto& [clip, chunk] : m_Decoded)
        Mix_FreeChunk(chunk);
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::PlayMusic(std::shared_ptr<AudioClip> clip, bool loop, double fromSeconds)
{
    StopMusic();
    m_MusicClip = std::move(clip);
    m_Music = Mix_LoadMUSType_RW(StreamOf(*m_MusicClip), MUS_OGG, SDL_TRUE);
    if (!m_Music || Mix_FadeInMusicPos(m_Music, loop ? -1 : 1, 0, fromSeconds) != 0)
        ReportUnplayable(*m_MusicClip);
}

void AudioOutput::SetMusicVolume(float volume)
{
    Mix_VolumeMusic(MixerVolume(volume));
}

void AudioOutput::StopMusic()
{
    Mix_FreeMusic(std::exchange(m_Music, nullptr));
    m_MusicClip.reset();
}

void AudioOutput::PlayVoice(int voice, const std::shared_ptr<AudioClip>& clip, float volume)
{
    const auto [decoded, isNew] = m_Decoded.try_emplace(clip);
    if (isNew && !(decoded->second = Mix_LoadWAV_RW(StreamOf(*clip), SDL_TRUE)))
        ReportUnplayable(*clip);
    if (!decoded->second)
        return;
    Mix_HaltChannel(voice);
    Mix_Volume(voice, MixerVolume(volume));
    Mix_PlayChannel(voice, decoded->second, 0);
}

} // namespace Engine
