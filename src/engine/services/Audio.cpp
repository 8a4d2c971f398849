/*
 * Plays one music source at a time and a fixed number of one-shot voices, through an output that
 * may be absent. What is playing, and where, is worked out from the real-time clock and the clip
 * lengths, not asked of the device, so the answers hold without one. `Play`, `Pause`, `Resume` and
 * `Stop` move a source between three states, and the last source to resume gets the device.
 * `PlayOneShot` counts the request, then chooses a voice or drops it.
 */
#include "engine/services/Audio.h"

#include "engine/Runtime.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/services/AudioOutput.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Engine {

namespace {

constexpr int MostVoicesPerClip = 4;
// Copies of a clip that start closer together than this would only sound as one louder copy.
constexpr double ShortestRepeatSeconds = 0.03;

struct Voice {
    std::shared_ptr<AudioClip> clip;
    float volume = 0;
    double startedAt = -1;

    // A finished voice keeps its clip until it is reused, so time decides. The clip is tested
    // first because an unused voice has none.
    bool IsSounding() const { return clip && Time::RealNow() < startedAt + clip->Seconds(); }
};

struct Mixer {
    // Null where nothing can be heard.
    std::unique_ptr<AudioOutput> output =
        Application::Settings().display == Display::Window ? AudioOutput::Open() : nullptr;
    Ref<AudioSource> musicSource;
    std::array<Voice, AudioOutput::VoiceCount> voices;
    // `less<>` allows a lookup by `string_view` without building a string.
    std::map<std::string, int, std::less<>> playCounts;
};

RunLocal<Mixer> s_Mixer;

// The device, when this source is the one that it plays.
AudioOutput* OutputOf(const AudioSource* source)
{
    // A source displaced by another keeps its state and clock, but its calls no longer reach the
    // device.
    return s_Mixer->musicSource.Get() == source ? s_Mixer->output.get() : nullptr;
}

std::uint64_t LittleEndian(std::string_view bytes, std::size_t offset, std::size_t size)
{
    std::uint64_t number = 0;
    // From the last byte to the first: 44 AC 00 00 in hexadecimal gives 0xAC44, or 44100. The cast
    // keeps bytes above 127 from turning negative.
    for (std::size_t i = size; i-- > 0;)
        number = number << 8 | std::uint8_t(bytes[offset + i]);
    return number;
}

// The first Ogg page holds the sample rate, and the last one the number of samples.
double LengthInSeconds(std::string_view ogg)
{
    // The length is given because the literal contains a zero, at which the text would otherwise
    // end.
    constexpr std::string_view PageStart("OggS\0", 5);
    // 28 is the 27-byte page header plus one byte of segment table; the rate lies 12 bytes further
    // on, at 40.
    constexpr std::size_t CodecAt = 28, RateAt = 40, PageHeaderSize = 27, SampleCountAt = 6;
    // The size check also keeps the subtraction of `PageHeaderSize` below from wrapping.
    if (ogg.size() < RateAt + 4 || !ogg.starts_with(PageStart) || !ogg.substr(CodecAt).starts_with("\x01vorbis"))
        throw DataError("This is not an Ogg Vorbis recording");

    const std::uint64_t rate = LittleEndian(ogg, RateAt, 4);
    // Starts a full header before the end, so the eight bytes read lie within the data. The search
    // finds at least the first page, checked above.
    const std::uint64_t samples =
        LittleEndian(ogg, ogg.rfind(PageStart, ogg.size() - PageHeaderSize) + SampleCountAt, 8);
    // Rules out a division by zero here and a zero length, which `Position` could not take a
    // remainder by. 441000 samples at 44100 last 10 seconds.
    if (rate == 0 || samples == 0)
        throw DataError("The recording is empty");
    return double(samples) / double(rate);
}

// A free voice, or else the oldest of this clip when it has its share, or else the oldest of all. Null when the
// clip has only just started.
Voice* ChooseVoice(const std::shared_ptr<AudioClip>& clip)
{
    auto& voices = s_Mixer->voices;
    Voice* oldestOfClip = nullptr;
    int countOfClip = 0;
    for (Voice& voice : voices) {
        if (voice.clip != clip || !voice.IsSounding())
            continue;
        if (Time::RealNow() - voice.startedAt < ShortestRepeatSeconds)
            return nullptr;
        ++countOfClip;
        if (!oldestOfClip || voice.startedAt < oldestOfClip->startedAt)
            oldestOfClip = &voice;
    }
    // Comes before the search for a free voice: with four copies sounding, the clip replaces its
    // own oldest even if other voices are idle.
    if (countOfClip >= MostVoicesPerClip)
        return oldestOfClip;
    // False sorts before true, so silent voices win over sounding ones, and the earliest start
    // decides among equals.
    return std::ranges::min_element(voices, {}, [](const Voice& v) { return std::pair(v.IsSounding(), v.startedAt); });
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Load(AssetSource source)
{
    auto clip = std::make_shared<AudioClip>();
    // The length must be read before the bytes are moved away.
    clip->m_Seconds = LengthInSeconds(source.bytes);
    clip->m_Bytes = std::move(source.bytes);
    return clip;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip)
{
    // Stops while the old clip is still there, as `Pause` needs its length. Once stopped, a null
    // clip is harmless because the state is tested before the clip is used.
    Stop();
    m_Clip = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    // 1.5 becomes 1. The value is kept without the device too, and `Resume` hands it over.
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    if (AudioOutput* output = OutputOf(this))
        output->SetMusicVolume(m_Volume);
}

void AudioSource::Play()
{
    Stop();
    if (!m_Clip)
        return;
    // A copy, so changing `m_Loop` takes effect at the next `Play`.
    m_IsLooping = m_Loop;
    // Poses as paused at position 0, so that `Resume` does the starting for both cases.
    m_State = State::Paused;
    Resume();
}

void AudioSource::Stop()
{
    Pause();
    m_State = State::Stopped;
    // Has to follow `Pause`, which stores the position reached.
    m_PlayedBefore = 0;
}

void AudioSource::Pause()
{
    if (!IsPlaying())
        return;
    // Read before the state changes, because `Elapsed` adds the running time only while playing.
    // For a looping clip of 10 seconds, 23 elapsed are stored as 3.
    m_PlayedBefore = Position();
    m_State = State::Paused;
    if (AudioOutput* output = OutputOf(this))
        output->StopMusic();
}

void AudioSource::Resume()
{
    if (m_State != State::Paused)
        return;
    m_State = State::Playing;
    m_ResumedAt = Time::RealNow();
    // Claims the device first; otherwise `OutputOf` would give null for a source that did not have
    // it.
    s_Mixer->musicSource = this;
    if (AudioOutput* output = OutputOf(this)) {
        output->SetMusicVolume(m_Volume);
        output->PlayMusic(m_Clip, m_IsLooping, m_PlayedBefore);
    }
}

bool AudioSource::IsPlaying() const
{
    // The state stays `Playing` after a clip without looping runs out; the elapsed time is what
    // ends it.
    return m_State == State::Playing && (m_IsLooping || Elapsed() < m_Clip->Seconds());
}

double AudioSource::Position() const
{
    return IsPlaying() || IsPaused() ? std::fmod(Elapsed(), m_Clip->Seconds()) : 0;
}

double AudioSource::Elapsed() const
{
    // Paused at 4 seconds and resumed 2 seconds ago makes 6. It is not wrapped for loops;
    // `Position` does that.
    return m_PlayedBefore + (m_State == State::Playing ? Time::RealNow() - m_ResumedAt : 0);
}

void AudioSource::DescribeFields(FieldList& fields)
{
    fields("clip", m_Clip)("loop", m_Loop)("volume", m_Volume)("playOnEnable", m_PlayOnEnable);
}

void AudioSource::OnEnable()
{
    if (m_PlayOnEnable)
        Play();
}

void AudioSource::OnDisable()
{
    Stop();
}

namespace Audio {

void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume)
{
    if (!clip)
        return;
    // Counted before a voice is chosen, so requests dropped as too close together count as well.
    ++s_Mixer->playCounts[clip->Name()];
    Voice* voice = ChooseVoice(clip);
    if (!voice)
        return;
    *voice = {clip, volume, Time::RealNow()};
    // The offset in the array is the device's voice number.
    if (s_Mixer->output)
        s_Mixer->output->PlayVoice(int(voice - s_Mixer->voices.data()), clip, volume);
}

std::vector<OneShot> PlayingOneShots()
{
    std::vector<OneShot> playing;
    for (const Voice& voice : s_Mixer->voices)
        if (voice.IsSounding())
            playing.push_back({voice.clip->Name(), voice.volume, voice.startedAt});
    // Voices stand in order of slot, which reuse mixes up, so they are sorted by start.
    std::ranges::sort(playing, {}, &OneShot::startedAt);
    return playing;
}

int PlayCount(std::string_view clip)
{
    // `find` adds no entry for a clip that has not been played.
    const auto count = s_Mixer->playCounts.find(clip);
    return count == s_Mixer->playCounts.end() ? 0 : count->second;
}

} // namespace Audio

} // namespace Engine
