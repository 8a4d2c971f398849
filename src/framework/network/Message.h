#pragma once

#include <string>

namespace Framework {

class ByteBuffer;

enum class MessageId { C2R_Login = 10001, R2C_Login = 10002 };

// What happens to the connection; these travel among the messages, under ids of their own.
namespace Protocal {
inline constexpr int Connect = 101;
inline constexpr int Exception = 102;
inline constexpr int Disconnect = 103;
} // namespace Protocal

class Message {
public:
    virtual ~Message() = default;

    MessageId MsgId() const { return m_MsgId; }
    // A buffer that is read stands after the id.
    virtual void Serialize(ByteBuffer& bb, bool isRead) = 0;

protected:
    explicit Message(MessageId id) : m_MsgId(id) {}

private:
    MessageId m_MsgId;
};

class MessageRequest : public Message {
public:
    explicit MessageRequest(MessageId id);

    // Writes the id; an override calls it first.
    void Serialize(ByteBuffer& bb, bool isRead) override;
    void Send();

    int RpcId; // not on the wire
};

// None of its fields is on the wire.
class MessageResponse : public Framework::Message {
public:
    int Error = 0;
    std::string Message;
    int RpcId = 0;

protected:
    explicit MessageResponse(MessageId id) : Framework::Message(id) {}
};

class C2SMSGLogin : public MessageRequest {
public:
    C2SMSGLogin() : MessageRequest(MessageId::C2R_Login) {}
    void Serialize(ByteBuffer& bb, bool isRead) override;

    std::string UserName = "Morvane";
};

class S2CMSGLogin : public MessageResponse {
public:
    S2CMSGLogin() : MessageResponse(MessageId::R2C_Login) {}
    void Serialize(ByteBuffer& bb, bool isRead) override;

    int Account = 0;
};

} // namespace Framework
