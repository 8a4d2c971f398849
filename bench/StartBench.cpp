#include "BenchRun.h"

#include "app/ComponentTypes.h"
#include "engine/render/Graphics.h"
#include "framework/startup/InitManager.h"

#include <filesystem>
#include <optional>

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

bool IsLaunched()
{
    const auto* init = Framework::InitManager::Existing();
    return init && init->IsInitialize();
}

// A start after the first, from the engine's start to its first picture, drawn as for the software driver. The
// process is not new, so this leaves out loading the libraries and some of touching fresh memory.
void LaterStart(benchmark::State& state)
{
    RegisterGameComponents();
    const fs::path folder = fs::temp_directory_path() / ("ironstride-bench-start-" + std::to_string(getpid()));
    const Engine::RunSettings settings{
        .display = Engine::Display::Offscreen, .startScene = "Start", .persistentPath = folder, .seed = 1};
    {
        // The first start copies the package.
        Engine::Runtime first(settings);
        while (!IsLaunched() && !Engine::Application::IsQuitting())
            first.Step(BenchRun::FrameSeconds);
    }
    std::optional<Engine::Runtime> run;
    for (auto _ : state) {
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
        run.emplace(settings);
        run->Step(BenchRun::FrameSeconds);
        if (!IsLaunched()) {
            state.SkipWithError("the game did not start in its first frame");
            break;
        }
        benchmark::DoNotOptimize(Engine::Graphics::Capture());
    }
    run.reset();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
BENCHMARK(LaterStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace
