/*
 * Passes sends and registrations on to the bound controller, which must be set before the first
 * call, and gives access to the GameMain object.
 */
#include "framework/bus/Facade.h"

#include "framework/util/NamedObject.h"

namespace Framework {

namespace {

NamedObject s_GameMain("GameMain");

} // namespace

void Facade::SendCommand(const std::string& name, std::any body)
{
    // The message is a temporary that dies when the send returns, so receivers must copy what they
    // want to keep.
    m_Controller->ExecuteCommand(CommandData(name, std::move(body)));
}

void Facade::RegisterCommand(const std::string& name, CommandType commandType)
{
    m_Controller->FireCommand(name, std::move(commandType));
}

void Facade::RemoveCommand(const std::string& name)
{
    m_Controller->KillCommand(name);
}

bool Facade::HasCommand(const std::string& name) const
{
    return m_Controller->HasCommand(name);
}

void Facade::RegisterMultiCommand(const CommandType& commandType, const IController::Names& names)
{
    // Each name gets its own copy of the factory, so one can be removed without touching the rest.
    for (const std::string& name : names)
        RegisterCommand(name, commandType);
}

void Facade::RemoveMultiCommand(const IController::Names& names)
{
    for (const std::string& name : names)
        RemoveCommand(name);
}

Engine::SceneObject* Facade::GameMain()
{
    return s_GameMain.Get();
}

} // namespace Framework
