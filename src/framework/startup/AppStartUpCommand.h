#pragma once

#include "framework/bus/IController.h"

// Creates the managers in their order. The last of them prepares the resources and launches the game.
class AppStartUpCommand : public Framework::ICommand {
public:
    void Execute(const Framework::ICommandData& message) override;
};
