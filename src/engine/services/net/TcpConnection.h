#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct TcpOptions {
    double connectSeconds = 10;
    // The connection fails when the peer takes longer than this over what one `Send` gave.
    double sendSeconds = 10;
    // The most that one `onReceived` brings.
    std::size_t readBytes = 8192;
};

// A connection to a host name or an IPv4 or IPv6 address, without send delay. It runs on a thread of its own from
// the call that makes it.
class TcpConnection {
public:
    enum class Ending { UnknownHost, NotConnected, ClosedByPeer, ReadFailed, SendFailed };

    // Called on the connection's thread, so they must not destroy it. An exception that leaves `onConnected` or
    // `onReceived` ends the connection as `ReadFailed`.
    struct Handlers {
        std::function<void()> onConnected;
        std::function<void(std::string_view bytes)> onReceived;
        // At most once, and last.
        std::function<void(Ending ending, const std::string& reason)> onEnded;
    };

    TcpConnection(const std::string& host, int port, Handlers handlers, TcpOptions options = {});
    // Sends what is still waiting, closes without `onEnded`, and waits for the thread.
    ~TcpConnection();
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;

    bool IsConnected() const;
    // From any thread. Bytes leave in the order of the calls; without a connection they are dropped.
    void Send(std::string bytes);

    // Connects and blocks until the peer first says something, or closes (empty). Nothing on a failure or time-out.
    static std::optional<std::string> ReadGreeting(const std::string& host, int port, std::size_t maxBytes,
                                                   double timeoutSeconds);

private:
    class Link;

    std::unique_ptr<Link> m_Link;
};

} // namespace Engine
