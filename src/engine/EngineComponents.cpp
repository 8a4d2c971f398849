#include "engine/EngineComponents.h"

#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/ComponentType.h"
#include "engine/services/Audio.h"

namespace Engine {

using ComponentTypes::Register;

void RegisterEngineComponents()
{
    // Scene
    Register<BoxCollider2D>();

    // Rendering

    // Canvas

    // Animation

    // Services
    Register<AudioListener, AudioSource>();
}

} // namespace Engine
