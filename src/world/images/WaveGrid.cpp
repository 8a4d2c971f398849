/*
 * Simulates water on two height fields, the current one and the one before. ComputeWave writes the
 * next heights over the older field, colours the slopes, and swaps the two. PutDrop and Putpop
 * change the current field, so their effect spreads from the next step on.
 */
#include "world/images/WaveGrid.h"

#include "engine/core/math/Math.h"

namespace Client {

namespace {

constexpr float NeighbourWeight = 0.25f;
constexpr float SlopeToColor = 0.25f;
constexpr float Damping = 0.04f;

} // namespace

// The member order matters: Index needs m_Width before waveA is sized. A size below 1 becomes 1.
WaveGrid::WaveGrid(int width, int height)
    : m_Width(std::max(width, 1)),
      m_Height(std::max(height, 1)),
      waveA(Index(0, m_Height)),
      waveB(waveA.size()),
      colorBuffer(waveA.size(), Calm)
{}

void WaveGrid::ComputeWave()
{
    const std::size_t row = m_Width;
    for (int y = 1; y < m_Height - 1; ++y) {
        for (int x = 1; x < m_Width - 1; ++x) {
            const std::size_t cell = Index(x, y), below = cell - row, above = cell + row;
            const float around = waveA[below - 1] + waveA[below] + waveA[below + 1] + waveA[cell - 1] +
                                 waveA[cell + 1] + waveA[above - 1] + waveA[above] + waveA[above + 1];
            // Level water at 0.1 gives 0.8 * 0.25 - 0.1 = 0.1, so only the damping lowers it.
            const float height = std::clamp(around * NeighbourWeight - waveB[cell], -1.f, 1.f);
            // Heights stay within -1 and 1, so a slope of at most 2 gives at most 0.5 + 0.5 = 1.
            colorBuffer[cell] = Engine::Color32::From({(waveB[cell - 1] - waveB[cell + 1]) * SlopeToColor + 0.5f,
                                                       (waveB[below] - waveB[above]) * SlopeToColor + 0.5f, 0, 1});
            waveB[cell] = height - height * Damping;
        }
    }
    std::swap(waveA, waveB);
}

// Nothing damps the border, so a height put there would stir the water for ever.
void WaveGrid::Raise(int x, int y, float height)
{
    if (x > 0 && x < m_Width - 1 && y > 0 && y < m_Height - 1)
        waveA[Index(x, y)] = height;
}

// The cosine gives 1 at the centre, 0 at distance 10 and nearly -1 at the rim. Raise leaves out
// cells beyond the water.
void WaveGrid::PutDrop(int x, int y)
{
    for (int j = -DropRadius; j <= DropRadius; ++j)
        for (int i = -DropRadius; i <= DropRadius; ++i)
            if (const float distance = glm::length(Vector2(i, j)); distance < DropRadius)
                Raise(Engine::SaturatingAdd(x, i), Engine::SaturatingAdd(y, j),
                      std::cos(distance * Engine::Pi / DropRadius));
}

void WaveGrid::Putpop()
{
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i)
            Raise(m_Width / 2 + i, m_Height / 2 + j, 1);
}

} // namespace Client
