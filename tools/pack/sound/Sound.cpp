/*
 * Turns tunes and effect recipes into Ogg files for the bundle. A tune is played by external
 * programs and folded into a seamless loop, while a recipe goes through Synthesize; both are then
 * brought to a set loudness and encoded. AddSounds first collects the sources, then renders them
 * in parallel through the cache, and adds the results to the bundle one after another.
 */
#include "pack/sound/Sound.h"

#include "engine/core/Files.h"
#include "engine/core/text/Format.h"
#include "pack/Jobs.h"
#include "pack/sound/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <span>

namespace Pack {

using Engine::DataError;
using Engine::Format;

namespace {

// The root mean square level in decibels, where 0 is an amplitude of 1.
constexpr double MusicLoudness = -21;
// The encoder overshoots a little.
constexpr double HighestPeak = -1.5;
// Effects are measured by their loudest tenth of a second, so a long quiet tail does not count
// against them.
constexpr double EffectWindowSeconds = 0.1;
constexpr double LongestEchoSeconds = 3;
constexpr double SilenceLevel = -60;

using Samples = std::vector<float>;

// Converts to an amplitude factor: 0 gives 1, -20 gives 0.1 and -60 gives 0.001.
double FromDecibels(double level)
{
    return std::pow(10, level / 20);
}

double Peak(std::span<const float> samples)
{
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// The root mean square of the loudest stretch of `window` samples.
double Loudness(const Samples& samples, std::size_t window)
{
    // A running sum: each step adds the new sample's energy and takes off the one that leaves the
    // window. The sum is divided by the full window even if the sound is shorter, so a steady 0.5
    // that fills half of it measures about 0.35.
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += std::pow(samples[i], 2) - (i >= window ? std::pow(samples[i - window], 2) : 0);
        most = std::max(most, energy);
    }
    return std::sqrt(most / double(window));
}

void SetLoudness(Samples& samples, double level, std::size_t window)
{
    const double loudness = Loudness(samples, window);
    // This also stops empty input, whose loudness of 0 would make the gain infinite.
    if (!(loudness > FromDecibels(SilenceLevel)))
        throw DataError("it is silent");
    const double gain = FromDecibels(level) / loudness;
    // Too high a peak is refused, not limited. With a loudness of -26 dB and a peak of -6 dB, a
    // target of -21 dB adds 5 dB; the peak lands at -1 dB, 0.5 dB over the limit.
    if (const double excess = 20 * std::log10(Peak(samples) * gain) - HighestPeak; excess > 0)
        throw DataError(Format("it would clip: its peaks are {0:F1} dB too high for its loudness", excess));
    for (float& sample : samples)
        sample *= float(gain);
}

// Raw floats have no header, so the rate and the channel count must be given on the command line.
// Stereo samples are interleaved.
std::string Encode(const Samples& samples, int channels)
{
    // -R keeps the stream's serial number from being random.
    return RunProgram({"sox", "-R", "-t", "f32", "-r", std::to_string(SampleRate), "-c", std::to_string(channels), "-",
                       "-t", "ogg", "-C", "4", "-"},
                      std::string(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)));
}

// Reads numbers from the header line that starts like `pattern`.
template <class... Numbers>
void ReadField(const std::string& tune, const char* pattern, const char* example, Numbers&... numbers)
{
    // The key is looked for behind a line break, so the tune's first line does not count. Each
    // number must be present and above 0.
    const std::size_t line = tune.find("\n" + std::string(pattern, 2));
    if (line == tune.npos || std::sscanf(&tune[line + 1], pattern, &numbers...) != sizeof...(numbers) ||
        ((numbers <= 0) || ...))
        throw DataError(Format("it needs a line like \"{0}\"", example));
}

// 32 bars of 4/4 at 120 beats per minute last 60 * 32 * 4 / 120 = 64 seconds. Metre and tempo are
// both read in quarter notes, so they need no conversion.
double LoopSeconds(const std::string& tune)
{
    int bars = 0, beatsPerBar = 0, beatsPerMinute = 0;
    ReadField(tune, "N:%d bars", "N:32 bars", bars);
    ReadField(tune, "M:%d/4", "M:4/4", beatsPerBar);
    ReadField(tune, "Q:1/4=%d", "Q:1/4=120", beatsPerMinute);
    return 60.0 * bars * beatsPerBar / beatsPerMinute;
}

// In stereo, with whatever rings on after the last bar.
Samples Perform(const std::string& tune, const Path& soundFont)
{
    const ScratchFile source(tune), midi, recording;
    // A warning from the converter is enough to refuse the tune, and its remarks become the error
    // text.
    const std::string remarks = RunProgram({"abc2midi", source.Path(), "-o", midi.Path()});
    if (remarks.find("Error") != remarks.npos || remarks.find("Warning") != remarks.npos)
        throw DataError(remarks);
    RunProgram({"fluidsynth", "-niq", "-f", "/dev/null", "-r", std::to_string(SampleRate), "-T", "raw", "-O", "float",
                "-F", recording.Path(), soundFont.string(), midi.Path()});

    const std::string bytes = recording.Read();
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

std::string RenderTune(const std::string& tune, const Path& soundFont)
{
    constexpr std::size_t Channels = 2;
    // Counts the floats of both channels. Rounding happens before doubling, so the loop has whole
    // stereo pairs and folding keeps left on left: 64 seconds are 5,644,800 floats.
    const std::size_t loop = Channels * std::lround(LoopSeconds(tune) * SampleRate);
    Samples samples = Perform(tune, soundFont);

    // Notes may ring for up to three seconds past the loop. Louder sound after that means the tune
    // has more bars than stated, and a recording shorter than the loop means fewer.
    const std::size_t echoEnd =
        std::min(samples.size(), loop + std::size_t(LongestEchoSeconds * Channels * SampleRate));
    if (samples.size() < loop || Peak(std::span(samples).subspan(echoEnd)) > FromDecibels(SilenceLevel))
        throw DataError("it is not as many bars long as its N: line says");

    // The echo of the last bar is laid under the first, as it would sound if the tune were played twice.
    for (std::size_t i = loop; i < samples.size(); ++i)
        samples[i % loop] += samples[i];
    samples.resize(loop);
    // Measured after folding, because the added echo changes both level and peaks. The window is
    // the whole loop, which gives its average level.
    SetLoudness(samples, MusicLoudness, loop);
    return Encode(samples, Channels);
}

std::string RenderEffect(const Engine::Json& recipe)
{
    Samples samples = Synthesize(recipe);
    SetLoudness(samples, recipe.At("loudness").AsDouble(), std::size_t(EffectWindowSeconds * SampleRate));
    return Encode(samples, 1);
}

} // namespace

void AddSounds(const Path& folder, const Path& soundFont, const Cache& cache, BundleDraft& bundle)
{
    // `source` is the tune's text or the recipe as JSON, and it is both what gets rendered and
    // what the cache is asked with.
    struct Sound {
        std::string name, place, source;
        bool isTune;
        std::string ogg;
    };
    std::vector<Sound> sounds;
    for (const Path& file : FilesBelow(folder, ".abc"))
        sounds.push_back({file.stem().string(), file.string(), Engine::Files::Read(file), true});
    for (const auto& [key, recipe] : ReadDefinitions(folder))
        sounds.push_back({recipe.name, recipe.place, recipe.value.Dump(), false});

    // Each job writes to its own element, so the vector needs no lock but must not change its size
    // meanwhile.
    ForEachInParallel(sounds.size(), [&](std::size_t i) {
        Sound& sound = sounds[i];
        const auto render = [&] {
            return sound.isTune ? RenderTune(sound.source, soundFont) : RenderEffect(Engine::Json::Parse(sound.source));
        };
        sound.ogg = Engine::AtPlace(sound.place, [&] { return cache.Get("sound-1", sound.source, render); });
    });
    // Adding waits for the parallel part to end, so the bundle is filled by one thread in the
    // order collected.
    for (Sound& sound : sounds)
        Engine::AtPlace(sound.place, [&] { bundle.Add(sound.name + ".ogg", std::move(sound.ogg)); });
}

} // namespace Pack
