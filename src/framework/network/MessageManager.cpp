#include "framework/network/MessageManager.h"

#include "engine/core/RunLocal.h"

#include <map>
#include <stdexcept>

namespace Framework {

namespace {

constexpr int LoginAnswer = static_cast<int>(MessageId::R2C_Login);

struct Registry {
    std::map<int, MessageManager::Creator> msgCreatorList{{LoginAnswer, MessageManager::CreatorOf<S2CMSGLogin>()}};
    std::map<int, MessageManager::Receiver> msgReceiverList{{LoginAnswer, MessageManager::OnReceiveMessage},
                                                            {Protocal::Connect, MessageManager::OnReceiveMessage}};
};

Engine::RunLocal<Registry> s_Registry;

} // namespace

void MessageManager::AddMSGCreator(MessageId id, Creator creator)
{
    if (!s_Registry->msgCreatorList.emplace(static_cast<int>(id), std::move(creator)).second)
        throw std::invalid_argument("Message " + std::to_string(static_cast<int>(id)) + " has a creator already");
}

std::unique_ptr<Message> MessageManager::CreateMessage(int id)
{
    const auto found = s_Registry->msgCreatorList.find(id);
    return found == s_Registry->msgCreatorList.end() ? nullptr : found->second();
}

bool MessageManager::RegisterMsgEvent(int id, Receiver receiver)
{
    return s_Registry->msgReceiverList.emplace(id, std::move(receiver)).second;
}

void MessageManager::UnregisterMsgEvent(MessageId id)
{
    s_Registry->msgReceiverList.erase(static_cast<int>(id));
}

MessageManager::Receiver MessageManager::FindMsgReceiver(int id)
{
    const auto found = s_Registry->msgReceiverList.find(id);
    return found == s_Registry->msgReceiverList.end() ? nullptr : found->second;
}

void MessageManager::OnReceiveMessage(int id, Message*)
{
    if (id == Protocal::Connect)
        C2SMSGLogin().Send();
}

} // namespace Framework
