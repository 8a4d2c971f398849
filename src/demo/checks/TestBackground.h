/*
 * Sets a material's texture offset from the clock while a switch is on.
 */
#pragma once

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"

// Scrolls the texture of a renderer downward. The texture must repeat.
class TestBackground : public Engine::Behaviour {
public:
    void StartMove() { m_IsMoving = true; }
    void StopMove() { m_IsMoving = false; }
    bool IsMoving() const { return m_IsMoving; }

    void Update() override
    {
        // The offset is not summed up frame by frame, so after a pause it jumps to where the clock
        // has got to. `fmod` drops whole textures: at speed 1, time 2.25 gives 0.25.
        if (m_IsMoving)
            m_Renderer->GetMaterial().SetMainTextureOffset({0, std::fmod(Engine::Time::Now() * m_MoveSpeed, 1)});
    }

    void DescribeFields(Engine::FieldList& fields) override
    {
        fields("m_MoveSpeed", m_MoveSpeed)("m_Renderer", m_Renderer)("m_IsMoving", m_IsMoving);
    }

private:
    float m_MoveSpeed = 1; // textures a second
    Engine::Ref<Engine::Renderer> m_Renderer;
    bool m_IsMoving = false;
};
