#include "app/ComponentTypes.h"

#include "engine/scene/ComponentType.h"

using Engine::ComponentTypes::Register;

void RegisterGameComponents()
{
    // Framework

    // Battle and world

    // Interface

    // Platform
}
