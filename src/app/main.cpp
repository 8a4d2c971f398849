/*
 * Registers the game's components, then runs the engine from the "Start" scene.
 */
#include "app/ComponentTypes.h"
#include "engine/Runtime.h"

int main()
{
    RegisterGameComponents();
    return Engine::Runtime::Main({.startScene = "Start"});
}
