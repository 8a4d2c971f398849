#pragma once

#include "engine/services/net/TcpConnection.h"
#include "framework/network/ByteBuffer.h"

#include <memory>
#include <mutex>
#include <string>

namespace Framework {

enum class DisType { Exception, Disconnect };

// Speaks frames over TCP: a 16-bit little-endian length, then a message enciphered with XXTEA. What arrives, and what
// happens to the connection, goes to `NetworkManager::AddEvent`. Call it on the main thread.
class SocketClient {
public:
    static constexpr std::size_t MAX_READ = 8192;

    ~SocketClient() { Close(); }

    void OnRegister() { Close(); }
    void OnRemove() { Close(); }

    // To the address in the settings; nothing when it is connected.
    void Connect();
    void ConnectServer(const std::string& host, int port);
    void Close();
    bool IsConnected() const { return m_TcpClient && m_TcpClient->IsConnected(); }

    // A message too long for a frame, or one without a connection, is logged and dropped.
    void SendMessage(ByteBuffer buffer) { SessionSend(buffer.ToBytes()); }
    void SessionSend(std::string_view bytes);
    void WriteMessage(std::string_view payload);

    // Logs the bytes of the last read.
    void PrintBytes() const;

private:
    // These run on the connection's thread.
    static void OnConnect();
    void OnRead(std::string_view bytes);
    void OnReceive(std::string_view bytes);
    void OnReceivedMessage(std::string_view payload) const;
    static void OnEnded(Engine::TcpConnection::Ending ending, const std::string& reason);
    static void OnDisconnected(DisType type, const std::string& reason);

    std::unique_ptr<Engine::TcpConnection> m_TcpClient;
    // While there is a connection, only its thread changes these.
    std::string m_Key;
    std::string m_Unread;

    mutable std::mutex m_LastReadMutex;
    std::string m_LastRead;
};

} // namespace Framework
