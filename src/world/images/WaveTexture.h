#pragma once

#include "engine/canvas/events/PointerEvent.h"
#include "engine/canvas/graphics/Image.h"
#include "world/images/WaveGrid.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

namespace Client {

// Ripples on the image beside it, wherever a press hits its collider. A thread of its own moves the water, and the
// image's shader gets the slopes as `_WaveTex`, and as `_WaveArea` where the sprite lies in its texture.
class WaveTexture : public Engine::Behaviour, public Engine::IPointerDownHandler {
public:
    // In cells. Both do nothing before the start.
    void PutDrop(int x, int y);
    void Putpop();

    void Start() override;
    void Update() override;
    void OnDestroy() override { m_Worker = {}; }
    void OnPointerDown(Engine::PointerEvent& event) override;
    void DescribeFields(Engine::FieldList& fields) override;

private:
    void ComputeWave(std::stop_token stop);

    int waveWidth = 128;
    int waveHeight = 128;
    Engine::Ref<Engine::Image> image;
    std::shared_ptr<Engine::Texture> tex_uv;

    std::mutex m_GridLock;
    std::optional<WaveGrid> m_Grid;
    std::atomic<int> sleepTime = 0; // milliseconds between steps
    // Last, so that the thread has ended before anything that it uses goes.
    std::jthread m_Worker;
};

} // namespace Client
