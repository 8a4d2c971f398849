/*
 * Times the canvas on two loads: a grid of buttons that nothing changes, and floating numbers that
 * keep moving and changing their text. Both build their scene before the timed loop, and then
 * share one frame function that steps the engine and submits the draw queue without a camera. The
 * counters are read from the draw list once the loop is over.
 */
#include "BenchRun.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/render/DrawList.h"
#include "engine/render/pipeline/DrawQueue.h"
#include "engine/scene/Template.h"
#include "ui/controls/GuiControl.h"
#include "ui/hints/HintText.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

// Returns the canvas and not the grid inside it, so a caller that wants the grid's layout has to
// look it up by name.
Transform* AddCanvas()
{
    const auto canvas = Template::FromJson(Json::Parse(R"({"name": "Canvas", "Canvas": {}, "EventSystem": {},
        "children": [{"name": "grid", "RectTransform": {"margins": [0, 0, 0, 0]}, "GridLayoutGroup": {"cellSize": [130, 70]}}]})"));
    return Instantiate(canvas->Root())->GetTransform();
}

// A whole frame up to the finished batches.
void StepAndBatch(BenchRun& run, DrawList& list)
{
    // The step comes first, so that the list gets this frame's state and not the one before.
    run.Step();
    list.Begin(View::OfPixels({1334, 750}));
    DrawQueue::Instance().Submit(nullptr, list);
}

// 100 buttons, each with an icon and an outlined caption, and each of the 300 with a control.
void StillScreen(benchmark::State& state)
{
    BenchRun run(Display::Offscreen);
    Transform* grid = AddCanvas()->Find("grid");
    const auto cell = Template::FromJson(Json::Parse(R"({"name": "cell", "Image": {}, "Button": {}, "children": [
        {"name": "icon", "Image": {}, "RectTransform": {"size": [32, 32]}},
        {"name": "Text", "Text": {"text": "Level 128", "outline": 2}, "RectTransform": {"margins": [4, 4, 4, 4]}}]})"));
    for (int i = 0; i < 100; ++i)
        for (Transform* element : Instantiate(cell->Root(), grid)->GetComponentsInChildren<Transform>())
            Gui::GuiControl::CreateWindow<Gui::GuiControl>(element);

    DrawList list;
    // The first frame after the scene is built runs outside the timing, so that its one-off work
    // does not count.
    StepAndBatch(run, list);
    for ([[maybe_unused]] auto frame : state)
        StepAndBatch(run, list);
    state.counters["draw_calls"] = static_cast<double>(list.Batches().size());
    // A quad has four vertices, so 400 vertices count as 100 quads.
    state.counters["quads"] = static_cast<double>(list.Vertices().size() / 4);
}
BENCHMARK(StillScreen)->Unit(benchmark::kMillisecond);

// Keeps one label busy without end: the callback for a finished hint calls this again on the label
// it is handed, with the number raised by 7. A label that starts at 1000 goes on with 1007 and
// 1014.
void PlayForEver(SceneObject* label, int number)
{
    // The remainder spreads this value over 13 steps from 0.4 to 0.76, so that labels do not run
    // in time with each other: 1000 gives 0.76 and 1007 gives 0.58.
    const Framework::HintInfo info(0.5f, 1.4f, 0.2f, {0, 80}, 0.4f + static_cast<float>(number % 13) * 0.03f, 0.3f);
    auto* hint = label->GetComponent<Framework::HintText>();
    hint->StartPlay({number % 1300, number % 700, 0}, "-" + std::to_string(number),
                    ResolveAsset<Font>("builtin/FontMonDamage"), info,
                    [number](SceneObject* finished) { PlayForEver(finished, number + 7); });
}

// Each lives for about a second and then starts again with another number.
void FloatingNumbers(benchmark::State& state)
{
    BenchRun run(Display::Offscreen);
    Transform* canvas = AddCanvas();
    for (int i = 0; i < state.range(); ++i) {
        SceneObject* label = SceneObject::Create("number");
        label->GetTransform()->SetParent(canvas, false);
        label->AddComponent<CanvasGroup>();
        label->AddComponent<Framework::HintText>()->Init(label->AddComponent<Text>());
        PlayForEver(label, 1000 + i * 37);
    }
    DrawList list;
    for ([[maybe_unused]] auto frame : state)
        StepAndBatch(run, list);
    state.counters["draw_calls"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(FloatingNumbers)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace
