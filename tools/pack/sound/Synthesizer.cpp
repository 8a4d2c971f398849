/*
 * Computes the mono samples of an effect from its JSON recipe. Each layer's settings are read into
 * a Layer, and its notes are summed into one shared mix; drive and echo then work on the whole
 * mix. For a note, each sample passes from the oscillator through the optional filters to the
 * envelope. One noise generator with the default seed serves the notes in turn, so a recipe gives
 * the same noise each time, and changing one noise layer alters the noise of later ones.
 */
#include "pack/sound/Synthesizer.h"

#include "engine/core/text/Format.h"
#include "pack/sound/Sound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>

namespace Pack {

using Engine::DataError;
using Engine::Json;

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double LongestSeconds = 10;

// The order must match WaveNames, because a name's index is cast to this type.
enum class Wave { Sine, Triangle, Square, Saw, Noise };
constexpr std::array<std::string_view, 5> WaveNames{"sine", "triangle", "square", "saw", "noise"};

// A frequency that glides evenly, to the ear, through a list of values.
class Sweep {
public:
    explicit Sweep(const Json& value)
    {
        for (const Json& point : value.IsArray() ? value.AsArray() : Json::Array(1, value))
            m_Hertz.push_back(point.AsDouble());
        // Values above 0 keep the ratios in At valid, and values below half the sample rate keep
        // the filter's tangent finite and positive.
        if (m_Hertz.empty() || std::ranges::min(m_Hertz) <= 0 || std::ranges::max(m_Hertz) >= SampleRate / 2.0)
            throw DataError("the frequency is out of range");
        // The last value is doubled so that At can read one past its index at the end; a single
        // value thus gives a constant pitch.
        m_Hertz.push_back(m_Hertz.back());
    }

    // `progress` runs from 0 to 1. The values 400 and 100 are stored as 400, 100, 100; halfway,
    // the place is 0.5 and the result 400 * 0.25^0.5 = 200, an octave from either end.
    double At(double progress) const
    {
        const double place = progress * double(m_Hertz.size() - 2);
        const auto index = std::size_t(place);
        return m_Hertz[index] * std::pow(m_Hertz[index + 1] / m_Hertz[index], place - double(index));
    }

private:
    std::vector<double> m_Hertz;
};

// A two-pole state-variable filter; it stays stable while its frequency sweeps.
class Filter {
public:
    struct Outputs {
        double low, high;
    };

    // The state carries over from sample to sample, so a Filter belongs to one note and its
    // samples must come in order. The tangent makes the cutoff land on `hertz` despite the
    // sampling.
    Outputs Process(double input, double hertz, double resonance)
    {
        const double g = std::tan(Pi * hertz / SampleRate);
        const double band = (m_Band + g * (input - m_Low)) / (1 + g * (g + 1 / resonance));
        const double low = m_Low + g * band;
        // Each integrator keeps twice its output minus its old state, as the trapezoidal rule
        // requires.
        m_Band = 2 * band - m_Band;
        m_Low = 2 * low - m_Low;
        return {low, input - band / resonance - low};
    }

private:
    double m_Band = 0, m_Low = 0;
};

// The initial values stand for settings that the recipe leaves out.
struct Layer {
    Wave wave = Wave::Sine;
    Sweep pitch{440};
    // `at`, `length`, `attack` and `step` are in seconds. `decay` is the exponent of the fade, and
    // `slowing` multiplies the step after each note.
    double at = 0, length = 0.1, attack = 0.002, decay = 2, gain = 1, resonance = 0.7, step = 0, slowing = 1;
    std::optional<Sweep> lowpass, highpass;
    // Vibrato is a rate in hertz and a depth in semitones. For fm the first number is the
    // modulator's frequency as a multiple of the note's, the second its depth in radians.
    std::array<double, 2> vibrato{}, fm{};
    // Semitones above the layer's pitch, one note for each entry.
    std::vector<double> notes{0};

    void Read(const std::string& key, const Json& value)
    {
        const std::map<std::string_view, double*> numbers{
            {"at", &at},     {"length", &length},       {"attack", &attack}, {"decay", &decay},
            {"gain", &gain}, {"resonance", &resonance}, {"step", &step},     {"slowing", &slowing}};
        if (const auto number = numbers.find(key); number != numbers.end()) {
            if ((*number->second = value.AsDouble()) < 0)
                throw DataError("it must not be negative");
        } else if (key == "wave") {
            const auto name = std::ranges::find(WaveNames, value.AsString());
            if (name == WaveNames.end())
                throw DataError("there is no such wave");
            wave = Wave(name - WaveNames.begin());
        } else if (key == "pitch") {
            pitch = Sweep(value);
        } else if (key == "lowpass" || key == "highpass") {
            (key == "lowpass" ? lowpass : highpass).emplace(value);
        } else if (key == "vibrato" || key == "fm") {
            (key == "fm" ? fm : vibrato) = {value.At(0).AsDouble(), value.At(1).AsDouble()};
        } else if (key == "notes") {
            // The list replaces the default single note, so an empty one makes the layer add
            // nothing.
            notes.clear();
            for (const Json& note : value.AsArray())
                notes.push_back(note.AsDouble());
        } else {
            throw DataError("there is no such setting");
        }
    }
};

// A falling edge rounded over two samples, which keeps it from folding back as a whistle.
double SoftSaw(double phase, double stride)
{
    // `stride` is the phase advance per sample. The raw wave jumps from 1 to -1 at the wrap; the
    // corrections bring both sides to 0 there and fade out one stride away.
    phase -= std::floor(phase);
    const double raw = 2 * phase - 1;
    if (phase < stride)
        return raw + std::pow(1 - phase / stride, 2);
    return phase > 1 - stride ? raw - std::pow(1 - (1 - phase) / stride, 2) : raw;
}

double Oscillate(Wave wave, double phase, double stride, std::minstd_rand& noise)
{
    switch (wave) {
    case Wave::Sine: return std::sin(2 * Pi * phase);
    case Wave::Triangle: return 2 / Pi * std::asin(std::sin(2 * Pi * phase));
    // Two saws half a cycle apart cancel their slopes, which leaves -1 in the first half and 1 in
    // the second.
    case Wave::Square: return SoftSaw(phase, stride) - SoftSaw(phase + 0.5, stride);
    case Wave::Saw: return SoftSaw(phase, stride);
    case Wave::Noise: break;
    }
    return 2.0 * double(noise()) / std::minstd_rand::max() - 1;
}

std::size_t ToSamples(double seconds)
{
    // Written as a negation so that NaN is refused as well, before the conversion to an integer.
    if (!(seconds >= 0 && seconds <= LongestSeconds))
        throw DataError(Engine::Format("an effect lasts from 0 to {0} seconds", LongestSeconds));
    return std::size_t(seconds * SampleRate);
}

void AddNote(const Layer& layer, double start, double semitones, std::minstd_rand& noise, std::vector<float>& mix)
{
    const std::size_t first = ToSamples(start), count = ToSamples(layer.length);
    // The mix grows when a note ends later than the ones before it; overlapping notes add up.
    mix.resize(std::max(mix.size(), first + count));

    Filter lowpass, highpass;
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double seconds = double(i) / SampleRate, progress = double(i) / double(count);
        // A linear rise over the attack times a fade to 0: with a decay of 2, the fade is at 0.25
        // halfway. The tiny addend makes an attack of 0 start at full level instead of dividing 0
        // by 0.
        const double envelope = std::min(1.0, (seconds + 1e-9) / layer.attack) * std::pow(1 - progress, layer.decay);

        const double wobble = layer.vibrato[1] * std::sin(2 * Pi * layer.vibrato[0] * seconds);
        // Cycles per sample: 441 Hz gives 0.01, and 12 semitones more give 0.02.
        const double stride = layer.pitch.At(progress) * std::exp2((semitones + wobble) / 12) / SampleRate;
        // The modulator follows the note's phase and so its glides. The envelope lets the effect
        // fade with the note, and dividing by 2 Pi turns radians into cycles.
        const double bend = layer.fm[1] * envelope * std::sin(2 * Pi * layer.fm[0] * phase) / (2 * Pi);
        double sample = Oscillate(layer.wave, phase + bend, stride, noise);
        // Summing the strides keeps the wave continuous while the pitch changes.
        phase += stride;

        if (layer.lowpass)
            sample = lowpass.Process(sample, layer.lowpass->At(progress), layer.resonance).low;
        if (layer.highpass)
            sample = highpass.Process(sample, layer.highpass->At(progress), layer.resonance).high;
        mix[first + i] += float(sample * envelope * layer.gain);
    }
}

void AddEcho(std::vector<float>& mix, double delaySeconds, float feedback)
{
    constexpr double Inaudible = 0.002;
    if (feedback <= 0 || feedback >= 1)
        throw DataError("an echo's feedback lies between 0 and 1");
    const std::size_t delay = ToSamples(delaySeconds);
    // Makes room until the repeats fall below the threshold: a feedback of 0.5 needs log(0.002) /
    // log(0.5) = 8.97, so 9 repeats, and a delay of 0.2 seconds adds 1.8 seconds. ToSamples limits
    // this tail too.
    mix.resize(mix.size() + ToSamples(delaySeconds * std::ceil(std::log(Inaudible) / std::log(feedback))));
    // Going forward in place matters: the earlier sample already holds its own echo, so one pass
    // yields the whole series of repeats.
    for (std::size_t i = delay; i < mix.size(); ++i)
        mix[i] += feedback * mix[i - delay];
}

} // namespace

std::vector<float> Synthesize(const Json& recipe)
{
    std::vector<float> mix;
    std::minstd_rand noise;
    for (const Json& settings : recipe.At("layers").AsArray()) {
        Layer layer;
        for (const auto& [key, value] : settings.AsObject())
            Engine::AtPlace(key, [&] { layer.Read(key, value); });

        // The old step moves the start before the step is scaled: a step of 0.1 with a slowing of
        // 2 starts notes at 0, 0.1, 0.3 and 0.7 seconds. A step of 0 plays them together as a
        // chord.
        for (double start = layer.at, step = layer.step; const double semitones : layer.notes) {
            AddNote(layer, start, semitones, noise, mix);
            start += std::exchange(step, step * layer.slowing);
        }
    }

    // The curve holds samples within -1 and 1. It comes before the echo, so the repeats are copies
    // of the driven sound and are not distorted together.
    if (const Json* drive = recipe.Find("drive"))
        for (float& sample : mix)
            sample = std::tanh(sample * drive->AsFloat());
    if (const Json* echo = recipe.Find("echo"))
        AddEcho(mix, echo->At(0).AsDouble(), echo->At(1).AsFloat());
    return mix;
}

} // namespace Pack
