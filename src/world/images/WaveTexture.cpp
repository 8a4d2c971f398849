/*
 * Shows a WaveGrid on an image. Start creates the grid and a worker thread that steps it, Update
 * copies its colours into the texture, and a press is turned into a cell and a drop. The grid is
 * shared by both threads, so once the worker runs it is touched only under m_GridLock.
 */
#include "world/images/WaveTexture.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Require.h"
#include "ui/GuiCanvas.h"

#include <condition_variable>

namespace Client {

namespace {
// While game time stands still there is no frame time to go by, and the worker must not spin.
constexpr int IdleMilliseconds = 16;
} // namespace

void WaveTexture::Start()
{
    constexpr int LongestSide = 2048; // cells; the worker walks all of them every frame
    if (std::max(waveWidth, waveHeight) > LongestSide)
        throw Engine::DataError("the grid of the waves is too large");
    image = &Engine::Require<Engine::Image>(*GetTransform());
    tex_uv = std::make_shared<Engine::Texture>(waveWidth, waveHeight);
    const Engine::Rect area = image->GetSprite() ? image->GetSprite()->Uv() : Engine::Rect{0, 0, 1, 1};
    image->GetMaterial().SetTexture("_WaveTex", tex_uv);
    image->GetMaterial().SetVector("_WaveArea", {area.Min(), area.Size()});

    // The grid comes before the thread, because the worker uses it without asking whether it
    // exists.
    m_Grid.emplace(waveWidth, waveHeight);
    m_Worker = std::jthread(std::bind_front(&WaveTexture::ComputeWave, this));
}

void WaveTexture::ComputeWave(std::stop_token stop)
{
    // Nothing notifies this; it is here because its wait also ends when the thread is asked to
    // stop. Clearing m_Worker can thus join it without sitting out the pause.
    std::condition_variable_any stopped;
    std::unique_lock lock(m_GridLock);
    while (!stop.stop_requested()) {
        m_Grid->ComputeWave();
        // The wait lets go of the lock.
        const int milliseconds = sleepTime;
        // The condition is always false, so a stray wake-up does not cause an early step.
        stopped.wait_for(lock, stop, std::chrono::milliseconds(milliseconds > 0 ? milliseconds : IdleMilliseconds),
                         [] { return false; });
    }
}

void WaveTexture::Update()
{
    // The worker takes about one step a frame: 0.02 seconds become a pause of 20 milliseconds.
    sleepTime = Engine::ToInt(Engine::Time::DeltaTime() * 1000);
    const std::scoped_lock lock(m_GridLock);
    if (m_Grid)
        tex_uv->SetPixels(m_Grid->Colors());
}

void WaveTexture::OnPointerDown(Engine::PointerEvent& event)
{
    const Engine::Camera* camera = Gui::GuiCanvas::WorldCamera();
    if (!camera || !image)
        return;
    if (const auto hit = Engine::Physics::Raycast(camera->ScreenPointToRay(event.position))) {
        const Vector2 local = GetTransform()->InverseTransformPoint(hit->point);
        // On an image 200 wide with 128 cells across, a hit 50 right of the centre gives (0.5 +
        // 0.25) * 128 = 96.
        const Vector2 cell = (0.5f + local / image->GetRectTransform()->Size()) * Vector2(waveWidth, waveHeight);
        PutDrop(Engine::ToInt(cell.x), Engine::ToInt(cell.y));
    }
}

void WaveTexture::PutDrop(int x, int y)
{
    const std::scoped_lock lock(m_GridLock);
    if (m_Grid)
        m_Grid->PutDrop(x, y);
}

void WaveTexture::Putpop()
{
    const std::scoped_lock lock(m_GridLock);
    if (m_Grid)
        m_Grid->Putpop();
}

void WaveTexture::DescribeFields(Engine::FieldList& fields)
{
    fields("waveWidth", waveWidth)("waveHeight", waveHeight);
}

} // namespace Client
