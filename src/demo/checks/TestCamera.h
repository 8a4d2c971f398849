#pragma once

#include "engine/core/Logger.h"
#include "engine/scene/Component.h"

// Takes the messages that a phone's camera sends, to show that they arrive.
class TestCamera : public Engine::Behaviour {
public:
    void messgae(const std::string& /*text*/) { Engine::Logger::Info("@@@@@message"); }
    void IOS_R_GetImage(const std::string& /*image*/) {}

    void ReceiveMessage(std::string_view name, const std::string& argument) override
    {
        if (name == "messgae")
            messgae(argument);
        else if (name == "IOS_R_GetImage")
            IOS_R_GetImage(argument);
    }
};
