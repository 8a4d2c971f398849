/*
 * Routes a message by its name, either to one command made for the occasion or to the views
 * listening for that name. A mutex guards both tables. Delivery first copies what it needs under
 * the lock and then calls the receivers without it, on the sender's thread.
 */
#include "framework/bus/AppController.h"

namespace Framework {

void AppController::FireCommand(const std::string& messageName, CommandType commandType)
{
    const std::scoped_lock lock(m_SyncRoot);
    m_CommandMap[messageName] = std::move(commandType);
}

void AppController::FireViewCommand(const Engine::Ref<IView>& view, const Names& commandNames)
{
    const std::scoped_lock lock(m_SyncRoot);
    // Each view has one entry, so registering again merges the names and keeps the view's place in
    // the order.
    Listener* listener = FindListener(view);
    if (!listener)
        listener = &m_ViewCmdMap.emplace_back(Listener{.view = view});
    listener->names.insert(commandNames.begin(), commandNames.end());
}

void AppController::ExecuteCommand(const ICommandData& message)
{
    CommandType commandType;
    // Copies, because a receiver that registers would otherwise lock the mutex a second time and
    // could change the list being walked. Changes made during delivery take effect from the next
    // message.
    std::vector<Engine::Ref<IView>> views;
    {
        const std::scoped_lock lock(m_SyncRoot);
        if (const auto found = m_CommandMap.find(message.Name()); found != m_CommandMap.end()) {
            commandType = found->second;
        } else {
            for (const Listener& listener : m_ViewCmdMap)
                if (listener.names.contains(message.Name()))
                    views.push_back(listener.view);
        }
    }

    if (const auto command = commandType ? commandType() : nullptr)
        command->Execute(message);
    // Each Ref is tested just before its call, since an earlier receiver may have destroyed the
    // view. An exception ends the loop, and later views miss the message.
    for (const auto& view : views)
        if (view)
            view->OnMessage(message);
}

void AppController::KillCommand(const std::string& messageName)
{
    const std::scoped_lock lock(m_SyncRoot);
    m_CommandMap.erase(messageName);
}

void AppController::KillViewCommand(const Engine::Ref<IView>& view, const Names& commandNames)
{
    const std::scoped_lock lock(m_SyncRoot);
    if (Listener* listener = FindListener(view))
        for (const std::string& name : commandNames)
            listener->names.erase(name);
}

bool AppController::HasCommand(const std::string& messageName) const
{
    const std::scoped_lock lock(m_SyncRoot);
    return m_CommandMap.contains(messageName);
}

void AppController::FireMessage(const Engine::Ref<IView>& view, const Names& messages)
{
    if (!messages.empty())
        FireViewCommand(view, messages);
}

void AppController::KillMessage(const Engine::Ref<IView>& view, const Names& messages)
{
    KillViewCommand(view, messages);
}

// The caller must hold the lock. The pointer holds only until the vector next grows.
AppController::Listener* AppController::FindListener(const IView* view)
{
    for (Listener& listener : m_ViewCmdMap)
        if (listener.view.Get() == view)
            return &listener;
    return nullptr;
}

} // namespace Framework
