#include "BenchRun.h"
#include "engine/services/Preferences.h"

#include <benchmark/benchmark.h>

namespace {

// One periodic save: the whole record is written, and `state.range(0)` of its values are new.
void SaveRecord(benchmark::State& state)
{
    constexpr int RecordSize = 3000;
    const BenchRun run;
    std::vector<std::string> keys;
    for (int i = 0; i < RecordSize; ++i)
        keys.push_back("Version1G1D" + std::to_string(i + 1));

    const auto save = [&](int generation) {
        for (int i = 0; i < RecordSize; ++i)
            Engine::Preferences::SetInt(keys[i], i < state.range(0) ? generation : 0);
        Engine::Preferences::Flush();
    };
    save(0);
    for (int generation = 0; [[maybe_unused]] auto _ : state)
        save(++generation);
}

BENCHMARK(SaveRecord)->Arg(0)->Arg(30)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
