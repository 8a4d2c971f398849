#pragma once

#include "engine/render/Vertex.h"

#include <span>
#include <vector>

namespace Engine {

// What a graphic draws, in its local space.
struct CanvasMesh {
    std::vector<Vertex> vertices;
    // Three for a triangle. Without any, every four vertices are a quad.
    std::vector<int> indices;
    // A text with an outline starts with a quad for the outline of each glyph; as many glyphs follow.
    std::size_t outlineVertexCount = 0;

    std::span<Vertex> Outlines() { return std::span(vertices).first(outlineVertexCount); }
    std::span<Vertex> Fills() { return std::span(vertices).subspan(outlineVertexCount); }

    void AddQuad(const Quad& quad) { vertices.insert(vertices.end(), quad.begin(), quad.end()); }
    void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }

    void Clear()
    {
        vertices.clear();
        indices.clear();
        outlineVertexCount = 0;
    }
};

} // namespace Engine
