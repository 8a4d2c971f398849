#include "framework/network/MessageManager.h"

#include "engine/core/RunLocal.h"

#include <map>
#include <stdexcept>

namespace Framework {

namespace {

constexpr int LoginAnswer = static_cast<int>(MessageId::R2C_Login);

struct Registry {
    std::map<int, MessageManager::Creator> creators{{LoginAnswer, MessageManager::CreatorOf<S2CMSGLogin>()}};
    std::map<int, MessageManager::Receiver> receivers{{LoginAnswer, MessageManager::OnReceiveMessage},
                                                      {Protocal::Connect, MessageManager::OnReceiveMessage}};
};

Engine::RunLocal<Registry> s_Registry;

} // namespace

void MessageManager::AddMSGCreator(MessageId id, Creator creator)
{
    if (!s_Registry->creators.emplace(static_cast<int>(id), std::move(creator)).second)
        throw std::invalid_argument("Message " + std::to_string(static_cast<int>(id)) + " has a creator already");
}

std::unique_ptr<Message> MessageManager::CreateMessage(int id)
{
    const auto found = s_Registry->creators.find(id);
    return found == s_Registry->creators.end() ? nullptr : found->second();
}

bool MessageManager::RegisterMsgEvent(int id, Receiver receiver)
{
    return s_Registry->receivers.emplace(id, std::move(receiver)).second;
}

void MessageManager::UnregisterMsgEvent(MessageId id)
{
    s_Registry->receivers.erase(static_cast<int>(id));
}

MessageManager::Receiver MessageManager::FindMsgReceiver(int id)
{
    const auto found = s_Registry->receivers.find(id);
    return found == s_Registry->receivers.end() ? nullptr : found->second;
}

void MessageManager::OnReceiveMessage(int id, Message*)
{
    if (id == Protocal::Connect)
        C2SMSGLogin().Send();
}

} // namespace Framework
