#pragma once

#include <string>
#include <string_view>

// The other end of a connection, on the loopback interface, driven step by step by the test. Whatever does not happen
// within a few seconds throws.
class TcpServer {
public:
    // Port 0 is a free one.
    explicit TcpServer(const char* address = "127.0.0.1", int port = 0);
    ~TcpServer();
    TcpServer(const TcpServer&) = delete;
    TcpServer& operator=(const TcpServer&) = delete;

    int Port() const { return m_Port; }
    // Whether a client is waiting to be accepted.
    bool HasCaller() const;

    // The newest client replaces the last.
    void Accept();
    std::string Read(std::size_t count);
    void Write(std::string_view bytes);
    void HangUp();
    // From now on connections are refused.
    void StopListening();

private:
    int m_Listener = -1;
    int m_Client = -1;
    int m_Port = 0;
};
