/*
 * Times a hundred armatures that hang on one shared rig. The rig is built as JSON in memory, so no
 * asset is needed for it. Each timed iteration steps the engine first and then draws every
 * armature into one draw list, so both the step and the making of vertices are in the figure.
 */
#include "BenchRun.h"
#include "engine/animation/Armature.h"
#include "engine/core/text/Format.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

// A chain of bones that all turn and move, each with a picture.
std::shared_ptr<Rig> MakeSnake(int boneCount)
{
    // The first and last keys are equal, so a pass that follows another starts without a jump.
    const Json motion =
        Json::Parse(R"({"rotate": [[0, -20], [0.5, 20], [1, -20]], "move": [[0, 0, 0], [0.5, 2, 3], [1, 0, 0]]})");
    Json::Array bones, slots;
    Json tracks;
    for (int i = 0; i < boneCount; ++i) {
        const std::string name = Format("{0}", i);
        // Each bone hangs on the one before and only the first has a null parent: bone 3 has the
        // parent "2" and x = 30.
        bones.push_back(Json::Object{
            {"name", name}, {"parent", i ? Json(Format("{0}", i - 1)) : Json()}, {"at", Json::Array{i * 10, 0}}});
        slots.push_back(Json::Object{{"name", name}, {"show", "builtin/drop_coin"}});
        tracks.Set(name, motion);
    }
    const Json walk = Json::Object{{"plays", 0}, {"bones", tracks}};
    return Rig::FromJson(
        Json::Object{{"bones", bones}, {"slots", slots}, {"animations", Json::Object{{"walk", walk}}}});
}

// Advancing, posing and batching.
void HundredRigsOfFifteenBones(benchmark::State& state)
{
    BenchRun run;
    const auto rig = MakeSnake(15);
    std::vector<Armature*> armatures;
    for (int i = 0; i < 100; ++i) {
        armatures.push_back(SceneObject::Create("snake")->AddComponent<Armature>());
        armatures.back()->SetRig(rig);
        armatures.back()->Play("walk");
    }

    DrawList list;
    for (auto _ : state) {
        run.Step();
        list.Begin(View::OfPixels({1334, 750}));
        for (Armature* armature : armatures) {
            list.SetTransform(armature->GetTransform()->LocalToWorld());
            armature->Draw(list);
        }
    }
    // Read after the loop, so this describes the list as the last iteration left it.
    state.counters["vertices"] = static_cast<double>(list.Vertices().size());
}

BENCHMARK(HundredRigsOfFifteenBones)->Unit(benchmark::kMillisecond);

} // namespace
