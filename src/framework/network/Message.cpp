#include "framework/network/Message.h"

#include "framework/network/NetworkManager.h"
#include "framework/util/Util.h"

namespace Framework {

MessageRequest::MessageRequest(MessageId id) : Message(id), RpcId(Util::GetUniqueRpcId()) {}

void MessageRequest::Serialize(ByteBuffer& bb, bool isRead)
{
    if (!isRead)
        bb.WriteShort(static_cast<std::uint16_t>(MsgId()));
}

void MessageRequest::Send()
{
    ByteBuffer bb;
    Serialize(bb, false);
    NetworkManager::Instance().SendMessage(std::move(bb));
}

void C2SMSGLogin::Serialize(ByteBuffer& bb, bool isRead)
{
    MessageRequest::Serialize(bb, isRead);
    if (isRead)
        UserName = bb.ReadString();
    else
        bb.WriteString(UserName);
}

void S2CMSGLogin::Serialize(ByteBuffer& bb, bool isRead)
{
    if (isRead)
        Account = bb.ReadInt();
    else
        bb.WriteInt(Account);
}

} // namespace Framework
