#pragma once

#include "engine/scene/Component.h"
#include "framework/bus/CommandData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Framework {

// Made anew for each notification that it is registered for.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute(const ICommandData& message) = 0;
};

using CommandType = std::function<std::unique_ptr<ICommand>()>;

template <class Command>
CommandType CommandOf()
{
    return [] { return std::make_unique<Command>(); };
}

class IView {
public:
    virtual void OnMessage(const ICommandData& message) = 0;

protected:
    ~IView() = default;
};

// A scene component that can listen on the bus.
class View : public Engine::Behaviour, public IView {
public:
    void OnMessage(const ICommandData&) override {}
};

class IController {
public:
    using Names = std::vector<std::string>;

    // A second command for a name replaces the first.
    virtual void FireCommand(const std::string& messageName, CommandType commandType) = 0;
    virtual void FireViewCommand(const Engine::Ref<IView>& view, const Names& commandNames) = 0;
    // Runs the name's command or, when it has none, tells every view that listens for it.
    virtual void ExecuteCommand(const ICommandData& message) = 0;
    virtual void KillCommand(const std::string& messageName) = 0;
    virtual void KillViewCommand(const Engine::Ref<IView>& view, const Names& commandNames) = 0;
    virtual bool HasCommand(const std::string& messageName) const = 0;

protected:
    ~IController() = default;
};

} // namespace Framework
