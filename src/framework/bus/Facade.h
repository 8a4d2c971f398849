#pragma once

#include "framework/bus/IController.h"

namespace Framework {

// The front of the notification bus, which carries the framework's own traffic: start-up, the progress of copying
// and updating, and socket messages.
class Facade {
public:
    virtual ~Facade() = default;

    // Returns when every receiver has; their exceptions reach the sender.
    void SendCommand(const std::string& name, std::any body = {});

    virtual void RegisterCommand(const std::string& name, CommandType commandType);
    virtual void RemoveCommand(const std::string& name);
    virtual bool HasCommand(const std::string& name) const;
    void RegisterMultiCommand(const CommandType& commandType, const IController::Names& names);
    void RemoveMultiCommand(const IController::Names& names);

    static Engine::SceneObject* GameMain();

protected:
    // Binds `m_Controller`; the deriving class's constructor calls it.
    virtual void InitFramework() = 0;

    IController* m_Controller = nullptr;
};

} // namespace Framework
