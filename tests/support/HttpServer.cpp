/*
 * Answers HTTP requests with replies set beforehand, on a thread that the constructor starts.
 * Clients are taken one after another: a request is read whole, recorded, matched by its path and
 * answered, and then the connection closes. The test's thread and the server's share the replies
 * and the recorded requests, both under one mutex. Waits for a socket also watch an event
 * descriptor, which the destructor signals to end the thread.
 */
#include "support/HttpServer.h"

#include "engine/core/text/Format.h"
#include "engine/core/text/Strings.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <system_error>

namespace {

// A proxy named in the environment could not reach this machine's loopback interface.
[[maybe_unused]] const int s_BypassProxy = setenv("no_proxy", "127.0.0.1,localhost", 1);

std::size_t ContentLength(const std::string& headers)
{
    // The name is in lower case to match the lowered headers, and the position found there is used
    // in the original text. `stoul` skips the space and stops at the line end, so "Content-Length:
    // 12" gives 12; without the header the length is 0.
    const std::string_view name = "content-length:";
    const std::size_t at = Engine::ToLower(headers).find(name);
    return at == headers.npos ? 0 : std::stoul(headers.substr(at + name.size()));
}

void Send(int client, std::string_view bytes)
{
    // Without the flag, writing to a client that has left would raise SIGPIPE, which by default
    // ends the process.
    send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

} // namespace

HttpServer::HttpServer()
    : m_Listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)), m_StopSignal(eventfd(0, EFD_CLOEXEC))
{
    // The port stays zero, so the system picks a free one, and `getsockname` reads it back for
    // `Url`.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(m_Listener, generic, size) != 0 || listen(m_Listener, SOMAXCONN) != 0 ||
        getsockname(m_Listener, generic, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot listen");
    m_Port = ntohs(address.sin_port);
    m_Thread = std::thread(&HttpServer::AcceptClients, this);
}

HttpServer::~HttpServer()
{
    // Nothing reads the signal back, so it ends the wait in progress and any later one. The
    // descriptors close only after the join, as the thread polls them until then.
    eventfd_write(m_StopSignal, 1);
    m_Thread.join();
    close(m_Listener);
    close(m_StopSignal);
}

std::string HttpServer::Url(const std::string& path) const
{
    return Engine::Format("http://127.0.0.1:{0}{1}", m_Port, path);
}

void HttpServer::Serve(const std::string& path, HttpReply reply)
{
    const std::lock_guard lock(m_Mutex);
    m_Replies[path] = std::move(reply);
}

std::vector<HttpRequest> HttpServer::Requests() const
{
    const std::lock_guard lock(m_Mutex);
    return m_Requests;
}

bool HttpServer::WaitToRead(int socket) const
{
    pollfd watched[] = {{socket, POLLIN}, {m_StopSignal, POLLIN}};
    while (poll(watched, std::size(watched), -1) < 0 && errno == EINTR) {
    }
    // The stop signal wins even when the socket has data too.
    return watched[1].revents == 0;
}

bool HttpServer::Receive(int client, std::string& bytes) const
{
    char buffer[4096];
    // Stopping counts as zero bytes, just like a connection that the client closed.
    const ssize_t count = WaitToRead(client) ? recv(client, buffer, sizeof buffer, 0) : 0;
    if (count > 0)
        bytes.append(buffer, count);
    return count > 0;
}

void HttpServer::AcceptClients()
{
    while (WaitToRead(m_Listener)) {
        const int client = accept4(m_Listener, nullptr, nullptr, SOCK_CLOEXEC);
        Answer(client);
        close(client);
    }
}

void HttpServer::Answer(int client)
{
    const std::string_view blankLine = "\r\n\r\n";
    std::string bytes;
    while (bytes.find(blankLine) == bytes.npos)
        if (!Receive(client, bytes))
            return;

    HttpRequest request{.headers = bytes.substr(0, bytes.find(blankLine))};
    // The last piece received may already hold the start of the body, or all of it; the loop below
    // fetches only what is left.
    request.body = bytes.substr(request.headers.size() + blankLine.size());
    std::istringstream(request.headers) >> request.method >> request.target;
    while (request.body.size() < ContentLength(request.headers))
        if (!Receive(client, request.body))
            return;

    HttpReply reply{.status = 404};
    {
        // The lock covers the record and the lookup but not the sending, so a stalled reply does
        // not block `Serve` or `Requests`. As the request is recorded first, a client that has its
        // answer can count on finding it there.
        const std::lock_guard lock(m_Mutex);
        m_Requests.push_back(request);
        if (const auto known = m_Replies.find(Engine::Split(request.target, '?')[0]); known != m_Replies.end())
            reply = known->second;
    }

    using enum HttpReply::Ending;
    std::string head = Engine::Format("HTTP/1.1 {0} Status\r\nConnection: close\r\n", reply.status);
    if (reply.ending != Unsized)
        head += Engine::Format("Content-Length: {0}\r\n", reply.body.size());
    for (const std::string& header : reply.headers)
        head += header + "\r\n";
    // The announced length is that of the whole body: a cut body of 11 bytes is announced as 11
    // and sent as 5.
    const bool isHalved = reply.ending == Cut || reply.ending == Stalled;
    Send(client, head + "\r\n" + reply.body.substr(0, reply.body.size() / (isHalved ? 2 : 1)));
    // What still arrives is of no interest; the loop only holds the connection open until the
    // client leaves or the server stops.
    while (reply.ending == Stalled && Receive(client, bytes)) {
    }
}
