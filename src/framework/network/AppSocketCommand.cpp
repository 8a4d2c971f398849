#include "framework/network/AppSocketCommand.h"

#include "framework/network/MessageManager.h"
#include "framework/network/NetworkManager.h"
#include "framework/util/Util.h"

using namespace Framework;

void AppSocketCommand::Execute(const ICommandData& message)
{
    if (!message.Body().has_value())
        return;
    auto [id, buffer] = std::any_cast<SocketEvent>(message.Body());
    if (const MessageManager::Receiver receiver = MessageManager::FindMsgReceiver(id)) {
        const std::unique_ptr<Message> record = MessageManager::CreateMessage(id);
        if (record)
            record->Serialize(buffer, true);
        receiver(id, record.get());
    }
    Util::CallMethod("Network", "OnSocket", {id, std::move(buffer)});
}
