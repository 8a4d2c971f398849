#include "engine/EngineComponents.h"

#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/ComponentType.h"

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
}

} // namespace Engine
