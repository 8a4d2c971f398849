#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
}

namespace Client {

// Switches the particles of its object and of its children.
class GameStoreController : public Engine::Behaviour {
public:
    void Play();
    void Stop();

    void Start() override;

private:
    Engine::Ref<Engine::ParticleSystem> m_Ps;
};

} // namespace Client
