#pragma once

#include "engine/core/math/Color.h"

#include <span>
#include <vector>

namespace Client {

// The heights of a water surface. Its border never moves, so waves bounce off it.
class WaveGrid {
public:
    static constexpr int DropRadius = 20;
    // The colour of level water.
    static constexpr Engine::Color32 Calm{128, 128, 0, 255};

    WaveGrid(int width, int height);

    // One step of time.
    void ComputeWave();
    // A crest at that cell, in a ring of a trough.
    void PutDrop(int x, int y);
    // A small bump in the middle.
    void Putpop();

    float HeightAt(int x, int y) const { return waveA.at(Index(x, y)); }
    // The slope along x in red and along y in green; rows from the bottom up.
    std::span<const Engine::Color32> Colors() const { return colorBuffer; }

private:
    std::size_t Index(int x, int y) const { return x + static_cast<std::size_t>(y) * m_Width; }
    void Raise(int x, int y, float height);

    int m_Width;
    int m_Height;
    // Now, and one step before.
    std::vector<float> waveA;
    std::vector<float> waveB;
    std::vector<Engine::Color32> colorBuffer;
};

} // namespace Client
