#pragma once

#include "framework/bus/IController.h"

// Turns a `SocketEvent` into its message record, and hands that to its receiver.
class AppSocketCommand : public Framework::ICommand {
public:
    void Execute(const Framework::ICommandData& message) override;
};
