/*
 * Plays one end of a TCP connection from the test's own thread. The system queues callers on the
 * listener, so a client can connect before `Accept` is called; `Read` and `Write` then work on the
 * accepted client. Waits are bounded by `poll`, and what fails a `Require` throws.
 */
#include "support/TcpServer.h"

#include <stdexcept>
#include <utility>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int PatienceMilliseconds = 20'000;

void Require(bool isTrue, const char* failure)
{
    if (!isTrue)
        throw std::runtime_error(std::string("TcpServer: ") + failure);
}

bool CanRead(int socket, int milliseconds)
{
    // An interrupted wait starts over with its full time. A closed connection also counts as
    // readable, and `recv` then tells by returning 0.
    pollfd watched{socket, POLLIN, 0};
    // A fuzzer's watchdog interrupts the wait now and then.
    return TEMP_FAILURE_RETRY(poll(&watched, 1, milliseconds)) == 1;
}

void Close(int& socket)
{
    // Leaving -1 behind makes a second call do nothing, so the destructor can follow an earlier
    // `HangUp` or `StopListening`.
    if (socket >= 0)
        close(std::exchange(socket, -1));
}

} // namespace

TcpServer::TcpServer(const char* address, int port) : m_Listener(socket(AF_INET, SOCK_STREAM, 0))
{
    sockaddr_in place{.sin_family = AF_INET, .sin_port = htons(static_cast<in_port_t>(port))};
    inet_pton(AF_INET, address, &place.sin_addr);
    auto* generic = reinterpret_cast<sockaddr*>(&place);
    socklen_t size = sizeof place;
    Require(bind(m_Listener, generic, size) == 0 && listen(m_Listener, SOMAXCONN) == 0, "cannot listen");
    // With port 0 the system has chosen one by now, and this reads it back.
    getsockname(m_Listener, generic, &size);
    m_Port = ntohs(place.sin_port);
}

TcpServer::~TcpServer()
{
    HangUp();
    StopListening();
}

bool TcpServer::HasCaller() const
{
    return CanRead(m_Listener, 0);
}

void TcpServer::Accept()
{
    // The old client goes before the wait, so it is gone even when nobody new calls.
    HangUp();
    Require(CanRead(m_Listener, PatienceMilliseconds), "nobody called");
    m_Client = accept(m_Listener, nullptr, nullptr);
    const int on = 1;
    // Small writes leave at once instead of being held back to be joined with later ones.
    setsockopt(m_Client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

std::string TcpServer::Read(std::size_t count)
{
    std::string bytes(count, '\0');
    // One `recv` may bring only a part: 10 bytes can come as 4 and then 6. The patience counts
    // anew for each part.
    for (std::size_t have = 0; have < count;) {
        Require(CanRead(m_Client, PatienceMilliseconds), "the client sent too little");
        const ssize_t got = recv(m_Client, bytes.data() + have, count - have, 0);
        Require(got > 0, "the client left");
        have += static_cast<std::size_t>(got);
    }
    return bytes;
}

void TcpServer::Write(std::string_view bytes)
{
    Require(send(m_Client, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes), "cannot write");
}

void TcpServer::HangUp()
{
    Close(m_Client);
}

void TcpServer::StopListening()
{
    Close(m_Listener);
}
