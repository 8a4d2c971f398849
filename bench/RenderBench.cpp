/*
 * Times the render path on moving sprites, on particle fountains and on whole frames that are
 * drawn and read back. The first two run without a display and stop at the finished batches, so
 * they share one loop that adds its own camera. The third draws offscreen and captures the picture
 * in each iteration. Textures and scene objects are made before timing starts.
 */
#include "BenchRun.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/pipeline/DrawQueue.h"
#include "engine/render/post/ColorGrading.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

// Half the width and height of the view in world units; the camera, the wanderers' bounds and the
// size of the layers all follow from it.
constexpr Vector2 HalfView{13.34f, 7.5f};

// Bounces about the view, with its depth following its height as a creature's does.
class Wanderer : public Behaviour {
public:
    void Update() override
    {
        Vector2 position = Vector2(GetTransform()->LocalPosition()) + velocity * Time::DeltaTime();
        // The speed is pointed back towards the middle rather than flipped. At x = 14 a speed of 3
        // becomes -3, and if the next step is still outside it stays -3, where a flip would send
        // the sprite out again.
        for (int axis = 0; axis < 2; ++axis)
            if (std::abs(position[axis]) > HalfView[axis])
                velocity[axis] = std::copysign(velocity[axis], -position[axis]);
        GetTransform()->SetLocalPosition({position, position.y * 0.1f});
    }

    Vector2 velocity;
};

Camera* AddCamera()
{
    auto* camera = SceneObject::Create("camera")->AddComponent<Camera>();
    camera->SetOrthographicSize(HalfView.y);
    return camera;
}

std::shared_ptr<Texture> MakePage(int width, int height)
{
    return Texture::FromBytes(Picture::Filled(width, height, {200, 120, 60, 200}).EncodePng());
}

void AddWanderers(int count)
{
    const auto page = MakePage(1024, 1024);
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int cell = 0; cell < 64; ++cell) {
        // The page is an 8 by 8 grid of 128 pixel cells, with a 96 pixel picture in the corner of
        // each. Cell 10 starts at (256, 128).
        const Json::Array rect{cell % 8 * 128, cell / 8 * 128, 96, 96};
        sprites.push_back(Sprite::FromJson(Json::Object{{"rect", rect}, {"scale", 2}}, page));
    }
    // The fixed seed gives the same places and speeds in each run, so that timings can be
    // compared.
    RandomGenerator random(1);
    const auto anywhere = [&] { return Vector2{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)}; };
    for (int i = 0; i < count; ++i) {
        SceneObject* object = SceneObject::Create("sprite");
        object->GetTransform()->SetLocalPosition({anywhere() * HalfView, 0});
        // All sprites share one page and take its 64 pictures in turn: sprite 64 gets picture 0
        // again.
        object->AddComponent<SpriteRenderer>()->SetSprite(sprites[i % sprites.size()]);
        object->AddComponent<Wanderer>()->velocity = anywhere() * 5.f;
    }
}

// A whole frame up to the finished batches, which is all that the main thread does but hand them to the driver.
void StepAndBatch(benchmark::State& state, BenchRun& run)
{
    // Each call adds a camera of its own, so the callers only have to fill the scene.
    const Camera* camera = AddCamera();
    DrawList list;
    for ([[maybe_unused]] auto frame : state) {
        run.Step();
        list.Begin(camera->GetView(), 1);
        DrawQueue::Instance().Submit(camera, list);
    }
    state.counters["draw_calls"] = static_cast<double>(list.Batches().size());
    state.counters["quads"] = static_cast<double>(list.Vertices().size() / 4);
}

void MovingSprites(benchmark::State& state)
{
    BenchRun run;
    AddWanderers(static_cast<int>(state.range()));
    StepAndBatch(state, run);
}
BENCHMARK(MovingSprites)->Arg(10'000)->Unit(benchmark::kMillisecond);

// Each keeps about 50 particles alive.
void ParticleFountains(benchmark::State& state)
{
    BenchRun run;
    for (int i = 0; i < state.range(); ++i)
        SceneObject::Create("fountain")->AddComponent<ParticleSystem>()->Settings() = {
            .loop = true, .rate = 50, .speed = {2, 6}, .gravity = 9, .drag = 1, .align = true};
    StepAndBatch(state, run);
}
BENCHMARK(ParticleFountains)->Arg(100)->Unit(benchmark::kMillisecond);

// Four blended layers over the whole window and 500 sprites, drawn and read back; with colour grading for 1.
void DrawnFrame(benchmark::State& state)
{
    BenchRun run(Display::Offscreen);
    // The component is added in both cases and only switched on or off, so the two scenes are
    // otherwise the same.
    AddCamera()->GetSceneObject()->AddComponent<ColorGrading>()->SetEnabled(state.range() != 0);
    for (int layer = 0; layer < 4; ++layer) {
        auto* renderer = SceneObject::Create("layer")->AddComponent<SpriteRenderer>();
        renderer->SetSprite(Sprite::FromTexture(MakePage(2048, 1024)));
        // Twice the half view is 26.68 by 15 units, so each layer covers the whole view.
        renderer->SetSize(HalfView * 2.f);
        renderer->SetSortingOrder(-1);
    }
    AddWanderers(500);
    // One capture before the loop keeps the first draw's one-off work out of the timing.
    Graphics::Capture();
    for ([[maybe_unused]] auto frame : state) {
        run.Step();
        benchmark::DoNotOptimize(Graphics::Capture());
    }
    state.counters["draw_calls"] = Graphics::LastFrame().drawCalls;
}
// The processor time is that of all threads in the process, so drawing done off the main thread
// counts too.
BENCHMARK(DrawnFrame)->Arg(0)->Arg(1)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
