/*
 * Play and Stop act on the particle system that Start looks up; before Start, or without such a
 * component, they do nothing.
 */
#include "world/effects/GameStoreController.h"

#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Client {

void GameStoreController::Play()
{
    if (m_Ps)
        m_Ps->Play();
}

void GameStoreController::Stop()
{
    if (m_Ps)
        m_Ps->Stop();
}

void GameStoreController::Start()
{
    m_Ps = GetComponent<Engine::ParticleSystem>();
}

} // namespace Client
