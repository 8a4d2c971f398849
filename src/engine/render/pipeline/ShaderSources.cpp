#include "engine/render/pipeline/ShaderSources.h"

#include <fmt/format.h>

namespace Engine::ShaderSources {

namespace {

// Art has two pixels a unit, so at the usual window size it would just tip over into the blurrier half-size copy.
// The bias holds that copy back until a picture is drawn at less than a third of its pixels.
constexpr std::string_view FragmentHead = R"(#version 300 es
precision highp float;
in vec2 Uv;
in vec4 Tint;
flat in int Slot;
out vec4 Result;
vec4 Sample(sampler2D picture, vec2 uv) { return texture(picture, uv, -1.0); }
)";

} // namespace

// With premultiplied colours, light is added by giving it no alpha; so both blend modes share one batch.
std::string Vertex()
{
    return R"(#version 300 es
layout(location = 0) in vec3 Position;
layout(location = 1) in vec2 VertexUv;
layout(location = 2) in vec4 VertexColor;
layout(location = 3) in vec2 SlotAndCoverage;
uniform mat4 Projection;
uniform vec2 UvOffset;
out vec2 Uv;
out vec4 Tint;
flat out int Slot;
void main()
{
    gl_Position = Projection * vec4(Position, 1.0);
    Uv = VertexUv + UvOffset;
    Tint = vec4(VertexColor.rgb, SlotAndCoverage.y) * VertexColor.a;
    Slot = int(SlotAndCoverage.x);
}
)";
}

std::string PlainFragment(int textureCount)
{
    std::string choice;
    for (int slot = textureCount - 1; slot > 0; --slot)
        choice += fmt::format("Slot == {0} ? Sample(Textures[{0}], Uv) : ", slot);
    return fmt::format(
        "{}uniform sampler2D Textures[{}];\nvoid main() {{ Result = Tint * ({}Sample(Textures[0], Uv)); }}\n",
        FragmentHead, textureCount, choice);
}

std::string Fragment(const std::string& body, int pass)
{
    return fmt::format("{}#define PASS {}\n"
                       "uniform sampler2D MainTexture;\nuniform vec2 TexelSize;\nuniform float Time;\n"
                       "#line 1\n{}\nvoid main() {{ Result = Tint * Shade(); }}\n",
                       FragmentHead, pass, body);
}

} // namespace Engine::ShaderSources
