/*
 * Blurs a picture by shrinking it, smearing it down and across in turns, and stretching it over
 * the destination. Start publishes this blur's values as the shared ones, and Update copies the
 * shared ones back, so several blurs stay alike.
 */
#include "world/images/RapidBlur.h"

#include "engine/core/RunLocal.h"
#include "engine/scene/Fields.h"

namespace Client {

namespace {

// The values are passed to Blit as pass numbers, so their order must match the shader's passes.
enum Pass { DownSample, Vertical, Horizontal };

constexpr const char* SpreadUniform = "_DownSampleValue";
// No picture survives more.
constexpr int MostHalvings = 16;
constexpr int MostIterations = 32;

Engine::RunLocal<RapidBlur::SharedValues> s_Shared;

} // namespace

RapidBlur::SharedValues& RapidBlur::Shared()
{
    return *s_Shared;
}

Engine::Material& RapidBlur::GetMaterial()
{
    return CurMaterial ? *CurMaterial : CurMaterial.emplace(CurShader);
}

void RapidBlur::OnValidate()
{
    Shared() = {DownSampleNum, BlurSpreadSize, BlurIterations};
}

void RapidBlur::Start()
{
    OnValidate();
    CurShader = Engine::Shader::Find(ShaderName);
    // Drops a material of the former shader; GetMaterial makes the next one from CurShader.
    CurMaterial.reset();
    if (!IsSupported())
        SetEnabled(false);
}

void RapidBlur::Update()
{
    DownSampleNum = Shared().ChangeValue;
    BlurSpreadSize = Shared().ChangeValue2;
    BlurIterations = Shared().ChangeValue3;
}

void RapidBlur::Apply(const Engine::Texture& source, Engine::Texture& destination)
{
    if (!CurShader)
        return Engine::Blit(source, destination);

    const int halvings = std::clamp(DownSampleNum, 0, MostHalvings);
    // Halving the spread with the picture keeps its reach: 3 at two halvings becomes 0.75.
    const float spread = std::ldexp(BlurSpreadSize, -halvings);
    const auto picture = Engine::TemporaryTexture(source.Width() >> halvings, source.Height() >> halvings);
    const auto halfway = Engine::TemporaryTexture(picture->Width(), picture->Height());

    Engine::Material& material = GetMaterial();
    material.SetFloat(SpreadUniform, spread);
    Engine::Blit(source, *picture, &material, DownSample);
    // Each round ends back in `picture`, and the spread grows by one a round: 0.75, 1.75, 2.75.
    for (int i = 0; i < std::min(BlurIterations, MostIterations); ++i) {
        material.SetFloat(SpreadUniform, spread + static_cast<float>(i));
        Engine::Blit(*picture, *halfway, &material, Vertical);
        Engine::Blit(*halfway, *picture, &material, Horizontal);
    }
    Engine::Blit(*picture, destination);
}

void RapidBlur::DescribeFields(Engine::FieldList& fields)
{
    fields("ShaderName", ShaderName)("DownSampleNum", DownSampleNum);
    fields("BlurSpreadSize", BlurSpreadSize)("BlurIterations", BlurIterations);
}

} // namespace Client
