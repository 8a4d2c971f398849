/*
 * Notes the scale of each particle system in Awake and shrinks them in Start to suit the shape of
 * the screen or the anchor. The scales must be collected before AdjustWindow has anything to work
 * on.
 */
#include "world/images/UIParticleScale.h"

#include "engine/backend/Screen.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/services/Device.h"

namespace Client {

void UIParticleScale::Awake()
{
    for (const auto* system : GetSceneObject()->GetComponentsInChildren<Engine::ParticleSystem>(true))
        scaleDatas.push_back({system->GetTransform(), system->GetTransform()->LocalScale()});
}

void UIParticleScale::Start()
{
    ReplaceShader(*GetSceneObject());
    AdjustWindow();
}

void UIParticleScale::ReplaceShader(Engine::SceneObject& go)
{
    if (!Engine::Device::IsEditor())
        return;
    for (auto* renderer : go.GetComponentsInChildren<Engine::Renderer>(true))
        if (renderer->HasMaterial())
            if (Engine::Material& material = renderer->GetMaterial(); material.GetShader())
                material.SetShader(Engine::Shader::Find(material.GetShader()->Name()));
}

void UIParticleScale::AdjustWindow()
{
    const Vector2 size = m_AnchorPoint ? m_AnchorPoint->Size() : Engine::Screen::Size();
    // The design shape is about 1.78. A 1000 by 750 area is 1.33, which gives a factor of 0.75;
    // wider areas stop at 1.
    const float factor = Engine::Clamp01(size.x / size.y / (designWidth / designHeight));
    // Scaling starts from the noted scale, so repeated calls do not add up.
    for (const ScaleData& data : scaleDatas)
        if (data.transform)
            data.transform->SetLocalScale(data.beginScale * factor);
}

void UIParticleScale::DescribeFields(Engine::FieldList& fields)
{
    fields("m_AnchorPoint", m_AnchorPoint);
}

} // namespace Client
