#pragma once

#include "engine/core/math/Color.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// Pixels in memory: rows from the top down, alpha not premultiplied.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    static Picture Filled(int width, int height, Color32 color);
    // A PNG or JPEG file's bytes. Throws a DataError when they are damaged.
    static Picture Decode(std::string_view bytes);
    // The width and height, from the header alone.
    static std::pair<int, int> SizeOf(std::string_view bytes);

    Color32& At(int x, int y) { return pixels.at(static_cast<std::size_t>(y) * width + x); }
    Color32 At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }

    Picture Cropped(int left, int top, int cropWidth, int cropHeight) const;
    void FlipRows();

    std::string EncodePng() const;
    void SavePng(const std::filesystem::path& path) const;
};

} // namespace Engine
