/*
 * Turns draw lists into device calls. SetTarget comes first, since it chooses the surface and the
 * origin by which Clear and Paint shift their screen areas. Paint uploads a list's mesh once, then
 * has Prepare bind textures and a program for each batch before drawing its range of indices.
 * PaintTexture takes the same path with a list of one quad. Temporary textures and the counts live
 * until EndFrame settles them.
 */
#include "engine/render/pipeline/Painter.h"

#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/render/assets/Material.h"
#include "engine/render/pipeline/ShaderSources.h"

namespace Engine {

namespace {

// A shader's clock starts again every hour, before a float gets too coarse for smooth motion.
constexpr double ShaderClockSeconds = 3600;

RunLocal<Painter> s_Painter;

} // namespace

Painter& Painter::Instance()
{
    return *s_Painter;
}

Painter::Painter()
{
    // Bind uses this one pixel wherever a texture is null, so a shader has something to sample on
    // that unit.
    m_White.SetPixels(std::array{Color32{}});
}

int Painter::TexturesPerBatch()
{
    // A software driver samples every texture of a batch for every pixel, which costs far more than a draw call.
    return Gpu::GetInfo().isSoftware ? 1 : DrawList::MaxTextures;
}

void Painter::SetTarget(const Texture* target, Vector2 origin)
{
    if (target)
        target->GetSurface().BindAsTarget();
    else
        Gpu::BindWindowAsTarget();
    m_TargetOrigin = origin;
}

Rect Painter::OnTarget(const Rect& screenArea) const
{
    // With the target's origin at x = 400, a screen area at x = 500 starts at 100 on the target.
    return {screenArea.x - m_TargetOrigin.x, screenArea.y - m_TargetOrigin.y, screenArea.width, screenArea.height};
}

void Painter::Clear(Color color, const std::optional<Rect>& area)
{
    Gpu::SetScissor(area ? std::optional(OnTarget(*area)) : std::nullopt);
    Gpu::Clear(color);
}

Gpu::Program& Painter::PlainProgram(int textureCount)
{
    // Programs are built on first use, one for each texture count. A count of 0 or above
    // MaxTextures makes `at` throw.
    std::optional<Gpu::Program>& program = m_PlainPrograms.at(textureCount - 1);
    if (!program) {
        program.emplace(ShaderSources::Vertex(), ShaderSources::PlainFragment(textureCount));
        program->Use();
        // A program keeps its uniforms, so pointing each sampler at the unit of the same number is
        // needed only once.
        for (int unit = 0; unit < textureCount; ++unit)
            program->Set("Textures[" + std::to_string(unit) + "]", unit);
    }
    return *program;
}

void Painter::Bind(const Texture* texture, int unit, bool usesMipmaps) const
{
    const Texture& bound = texture ? *texture : m_White;
    Gpu::SelectUnit(unit);
    bound.GetSurface().Bind(bound.Repeats(), usesMipmaps);
}

Gpu::Program& Painter::Prepare(const DrawList::Batch& batch, int pass, bool usesMipmaps)
{
    for (int unit = 0; unit < batch.textureCount; ++unit)
        Bind(batch.textures[unit], unit, usesMipmaps);

    const Material* material = batch.material;
    Gpu::Program* custom = material && material->GetShader() ? material->GetShader()->GetProgram(pass) : nullptr;
    Gpu::Program& program = custom ? *custom : PlainProgram(batch.textureCount);
    program.Use();
    // Set even without a material, or the program would keep the offset of an earlier batch.
    program.Set("UvOffset", material ? material->MainTextureOffset() : Vector2(0));
    if (!custom)
        return program;

    program.Set("TexelSize", 1.f / (batch.textures[0] ? batch.textures[0]->Size() : Vector2(1)));
    program.Set("Time", static_cast<float>(std::fmod(Time::Now(), ShaderClockSeconds)));
    // Unit 0 keeps the batch's first texture, so the material's own count from 1, and only
    // textures use up a unit. They replace any further batch textures bound above.
    for (int unit = 1; const auto& [name, value] : material->Values()) {
        if (const auto* number = std::get_if<float>(&value)) {
            program.Set(name, *number);
        } else if (const auto* vector = std::get_if<Vector4>(&value)) {
            program.Set(name, *vector);
        } else {
            Bind(std::get<std::shared_ptr<Texture>>(value).get(), unit, true);
            program.Set(name, unit++);
        }
    }
    return program;
}

void Painter::Paint(const DrawList& list, int pass, bool blends)
{
    if (list.Batches().empty())
        return;
    Gpu::SetViewport(OnTarget(list.GetView().pixels));
    Gpu::SetBlending(blends);
    Gpu::UploadMesh(list.Vertices(), list.Indices());
    for (const DrawList::Batch& batch : list.Batches()) {
        // Working out the level for every pixel slows a software driver by a quarter.
        const bool usesMipmaps = !Gpu::GetInfo().isSoftware || list.ShrinksTexture(batch);
        // The projection goes to whichever program Prepare has just put in use, as each program
        // holds its own copy.
        Prepare(batch, pass, usesMipmaps).Set("Projection", list.GetView().projection);
        Gpu::SetScissor(batch.clip ? std::optional(OnTarget(*batch.clip)) : std::nullopt);
        Gpu::DrawTriangles(batch.firstIndex, batch.indexCount);
        ++m_Statistics.drawCalls;
        m_Statistics.triangles += static_cast<int>(batch.indexCount / 3);
    }
}

void Painter::PaintTexture(const Texture& source, const Rect& area, const Material* material, int pass, bool blends)
{
    m_QuadList.Begin({.pixels = area});
    m_QuadList.SetMaterial(material);
    // The quad runs from -1 to 1 both ways, the whole of clip space, so the viewport set from
    // `area` decides where it lands.
    m_QuadList.AddQuad(&source, {-1, -1, 2, 2}, {0, 0, 1, 1}, {});
    Paint(m_QuadList, pass, blends);
}

std::shared_ptr<Texture> Painter::TemporaryTexture(int width, int height)
{
    const Vector2 size = glm::max(Vector2(width, height), 1.f);
    for (Temporary& temporary : m_Temporaries) {
        // A count of 1 means that only the pool still holds the texture. While a caller keeps its
        // pointer, a second request for the same size gets another texture.
        if (temporary.texture.use_count() == 1 && temporary.texture->Size() == size) {
            temporary.wasUsed = true;
            return temporary.texture;
        }
    }
    return m_Temporaries.emplace_back(std::make_shared<Texture>(width, height), true).texture;
}

Graphics::Statistics Painter::EndFrame()
{
    // A texture requested in this frame stays for the next and goes at the end of that one unless
    // requested again. If a caller still holds a dropped one, its pointer keeps it alive.
    std::erase_if(m_Temporaries, [](const Temporary& temporary) { return !temporary.wasUsed; });
    for (Temporary& temporary : m_Temporaries)
        temporary.wasUsed = false;
    return std::exchange(m_Statistics, {});
}

} // namespace Engine
