#pragma once

#include "engine/scene/Component.h"
#include "framework/startup/AppRoot.h"

// Stands on "GameMain" in the start scene; everything begins here.
class Main : public Engine::Behaviour {
public:
    void Start() override { Framework::AppRoot::Instance().StartUp(); }
};

// Marks an object as the game's; it has no behaviour.
class Game : public Engine::Behaviour {};
