#pragma once

#include "framework/network/Message.h"

#include <functional>
#include <memory>

namespace Framework {

// Which record an incoming id stands for, and who receives it. A run starts with the login exchange registered.
class MessageManager {
public:
    using Creator = std::function<std::unique_ptr<Message>()>;
    // The message is null for an id without a record, such as those of `Protocal`.
    using Receiver = std::function<void(int id, Message* message)>;

    template <class T>
    static Creator CreatorOf()
    {
        return [] { return std::make_unique<T>(); };
    }

    // A second one for an id throws std::invalid_argument.
    static void AddMSGCreator(MessageId id, Creator creator);
    // Null for an id without a creator.
    static std::unique_ptr<Message> CreateMessage(int id);

    // False when the id has a receiver already, which stays.
    static bool RegisterMsgEvent(int id, Receiver receiver);
    static void UnregisterMsgEvent(MessageId id);
    // Empty when there is none.
    static Receiver FindMsgReceiver(int id);

    // Logs in once the connection is open.
    static void OnReceiveMessage(int id, Message* message);
};

} // namespace Framework
