#include "framework/network/SocketClient.h"

#include "engine/core/Logger.h"
#include "engine/core/text/Format.h"
#include "engine/services/Ciphers.h"
#include "framework/AppConst.h"
#include "framework/network/Message.h"
#include "framework/network/NetworkManager.h"

namespace Framework {

using Ending = Engine::TcpConnection::Ending;

namespace {

constexpr double SendSeconds = 1;
constexpr std::size_t LengthBytes = 2;
constexpr std::size_t MaxPayloadBytes = 65'535;
// No frame is as short as this.
constexpr std::size_t TooFewBytes = 4;

} // namespace

void SocketClient::Connect()
{
    if (!IsConnected())
        ConnectServer(AppConst::SocketAddress(), AppConst::SocketPort());
}

void SocketClient::ConnectServer(const std::string& host, int port)
{
    Close();
    // The resolver would take no name for this machine.
    if (host.empty())
        return OnEnded(Ending::UnknownHost, {});
    m_Key = AppConst::EncryptKey();
    m_TcpClient = std::make_unique<Engine::TcpConnection>(
        host, port,
        Engine::TcpConnection::Handlers{.onConnected = OnConnect,
                                        .onReceived = [this](std::string_view bytes) { OnRead(bytes); },
                                        .onEnded = OnEnded},
        Engine::TcpOptions{.sendSeconds = SendSeconds, .readBytes = MAX_READ});
}

void SocketClient::Close()
{
    m_TcpClient.reset();
    m_Unread.clear();
}

void SocketClient::SessionSend(std::string_view bytes)
{
    WriteMessage(Engine::Ciphers::XxteaEncrypt(bytes, AppConst::EncryptKey()));
}

void SocketClient::WriteMessage(std::string_view payload)
{
    if (payload.size() > MaxPayloadBytes)
        return Engine::Logger::Error(Engine::Format("A payload of {0} bytes is too long to send", payload.size()));
    if (!IsConnected())
        return Engine::Logger::Error("client.connected----->>false");
    ByteBuffer frame;
    frame.WriteString(payload);
    m_TcpClient->Send(frame.ToBytes());
}

void SocketClient::PrintBytes() const
{
    std::string text;
    {
        const std::lock_guard lock(m_LastReadMutex);
        for (const unsigned char byte : m_LastRead)
            text += Engine::Format("{0:X2}", byte);
    }
    Engine::Logger::Error(text);
}

void SocketClient::OnConnect()
{
    NetworkManager::AddEvent(Protocal::Connect, {});
}

void SocketClient::OnRead(std::string_view bytes)
{
    {
        const std::lock_guard lock(m_LastReadMutex);
        m_LastRead = bytes;
    }
    OnReceive(bytes);
}

void SocketClient::OnReceive(std::string_view bytes)
{
    m_Unread += bytes;
    std::string_view rest = m_Unread;
    while (rest.size() > TooFewBytes) {
        const std::size_t length = ByteBuffer(rest.substr(0, LengthBytes)).ReadShort();
        if (rest.size() < LengthBytes + length)
            break;
        OnReceivedMessage(rest.substr(LengthBytes, length));
        rest.remove_prefix(LengthBytes + length);
    }
    m_Unread.erase(0, m_Unread.size() - rest.size());
}

// A payload that does not decipher throws, and that ends the connection.
void SocketClient::OnReceivedMessage(std::string_view payload) const
{
    ByteBuffer buffer(Engine::Ciphers::XxteaDecrypt(payload, m_Key));
    const int id = buffer.ReadShort();
    NetworkManager::AddEvent(id, std::move(buffer));
}

void SocketClient::OnEnded(Ending ending, const std::string& reason)
{
    if (ending == Ending::UnknownHost)
        return Engine::Logger::Error("host invalid");
    if (ending == Ending::ClosedByPeer)
        return OnDisconnected(DisType::Disconnect, "bytesRead < 1");
    if (ending == Ending::SendFailed)
        Engine::Logger::Error("OnWrite--->>>" + reason);
    OnDisconnected(DisType::Exception, reason);
}

void SocketClient::OnDisconnected(DisType type, const std::string& reason)
{
    const bool isException = type == DisType::Exception;
    Engine::Logger::Error("Connection was closed by the server:>" + reason + " Distype:>" +
                          (isException ? "Exception" : "Disconnect"));
    const int code = isException ? Protocal::Exception : Protocal::Disconnect;
    ByteBuffer buffer;
    buffer.WriteShort(static_cast<std::uint16_t>(code));
    NetworkManager::AddEvent(code, std::move(buffer));
}

} // namespace Framework
