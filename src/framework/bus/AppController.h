#pragma once

#include "framework/Singleton.h"
#include "framework/bus/IController.h"

#include <map>
#include <mutex>
#include <set>

namespace Framework {

// Knows who receives which notification. Receivers run outside its lock, so they may send and register in turn.
class AppController final : public IController, public Singleton<AppController> {
public:
    void FireCommand(const std::string& messageName, CommandType commandType) override;
    void FireViewCommand(const Engine::Ref<IView>& view, const Names& commandNames) override;
    void ExecuteCommand(const ICommandData& message) override;
    void KillCommand(const std::string& messageName) override;
    void KillViewCommand(const Engine::Ref<IView>& view, const Names& commandNames) override;
    bool HasCommand(const std::string& messageName) const override;

    // As the two view commands, but an empty list does not enter the view.
    void FireMessage(const Engine::Ref<IView>& view, const Names& messages);
    void KillMessage(const Engine::Ref<IView>& view, const Names& messages);

private:
    struct Listener {
        Engine::Ref<IView> view;
        std::set<std::string> names;
    };

    Listener* FindListener(const IView* view);

    mutable std::mutex m_SyncRoot;
    std::map<std::string, CommandType> m_CommandMap;
    std::vector<Listener> m_ViewCmdMap; // in the order of registration
};

} // namespace Framework
