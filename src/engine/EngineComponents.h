#pragma once

namespace Engine {

// The engine's own components that templates may name. Every run calls it.
void RegisterEngineComponents();

} // namespace Engine
