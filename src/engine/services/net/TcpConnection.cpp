/*
 * Runs a TCP connection with asio on a thread of its own, reporting through handlers that are
 * called on that thread. A Link resolves the host, connects, and then keeps one read pending while
 * queued sends are written one after another. Public calls post their work to the thread, so the
 * queue and the closing flags need no lock. Any failure or timeout leads to End, which closes
 * everything and reports once; the thread finishes when no operation is left. ReadGreeting builds
 * a blocking call on top of this.
 */
#include "engine/services/net/TcpConnection.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <future>
#include <thread>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

namespace Engine {

using asio::ip::tcp;

// Apart from its public functions, everything here runs on the connection's thread, which ends with its last work.
class TcpConnection::Link {
public:
    Link(const std::string& host, int port, Handlers handlers, TcpOptions options)
        : m_Handlers(std::move(handlers)), m_Options(options), m_ReadBuffer(options.readBytes, '\0')
    {
        // Must come before the thread starts: run() returns at once when the context has no work.
        Resolve(host, port);
        m_Thread = std::thread([this] { m_Context.run(); });
    }

    // Drops the handlers, lets queued sends finish within their deadlines, and waits for the
    // thread. A handler must not destroy the connection, because the thread cannot join itself.
    ~Link()
    {
        asio::post(m_Context, [this] {
            m_Handlers = {};
            m_IsClosing = true;
            if (m_Outbox.empty())
                Close();
        });
        m_Thread.join();
    }

    bool IsConnected() const { return m_IsConnected; }

    void Send(std::string bytes)
    {
        asio::post(m_Context, [this, bytes = std::move(bytes)]() mutable {
            // Bytes sent before the connection stands or after it has ended are dropped silently.
            if (!m_IsConnected)
                return;
            m_Outbox.push_back(std::move(bytes));
            // A size of 1 means that nothing was being written. With more, the completion of the
            // current write takes up the next.
            if (m_Outbox.size() == 1)
                WriteNext();
        });
    }

private:
    void Resolve(const std::string& host, int port)
    {
        // One deadline spans both resolving and connecting; it is cleared once the connection
        // stands.
        SetDeadline(m_Options.connectSeconds, Ending::NotConnected);
        m_Resolver.async_resolve(host, std::to_string(port), tcp::resolver::numeric_service,
                                 [this](std::error_code error, const tcp::resolver::results_type& addresses) {
                                     if (!HasFailed(error, Ending::UnknownHost))
                                         Connect(addresses);
                                 });
    }

    void Connect(const tcp::resolver::results_type& addresses)
    {
        // Tries the addresses in turn until one accepts.
        asio::async_connect(m_Socket, addresses, [this](std::error_code error, const tcp::endpoint&) {
            // A failure to set the option lands in `error` and ends the connection through the
            // check below.
            if (!error)
                std::ignore = m_Socket.set_option(tcp::no_delay(true), error);
            if (HasFailed(error, Ending::NotConnected))
                return;
            ClearDeadline();
            m_IsConnected = true;
            NotifyAndRead(m_Handlers.onConnected);
        });
    }

    // Calls the handler and starts the next read after it returns. The received view points into
    // m_ReadBuffer, so it is valid during the call alone.
    template <class Handler, class... Args>
    void NotifyAndRead(const Handler& handler, Args... args)
    {
        try {
            if (handler)
                handler(args...);
        } catch (const std::exception& error) {
            // An exception from a handler ends the connection instead of leaving the thread's
            // run().
            return End(Ending::ReadFailed, error.what());
        }
        m_Socket.async_read_some(asio::buffer(m_ReadBuffer), [this](std::error_code error, std::size_t count) {
            // End of file means that the peer closed in an orderly way, so it gets an ending of
            // its own.
            if (!HasFailed(error, error == asio::error::eof ? Ending::ClosedByPeer : Ending::ReadFailed))
                NotifyAndRead(m_Handlers.onReceived, std::string_view(m_ReadBuffer.data(), count));
        });
    }

    // One write at a time, or the pieces of two could mingle.
    void WriteNext()
    {
        // Set anew for each queued string, so a long queue may take longer than sendSeconds in
        // total.
        SetDeadline(m_Options.sendSeconds, Ending::SendFailed);
        // The buffer refers to the front string, which must stay in place until completion;
        // appending to a deque does not move it.
        asio::async_write(m_Socket, asio::buffer(m_Outbox.front()), [this](std::error_code error, std::size_t) {
            if (HasFailed(error, Ending::SendFailed))
                return;
            ClearDeadline();
            m_Outbox.pop_front();
            if (!m_Outbox.empty())
                WriteNext();
            else if (m_IsClosing)
                Close();
        });
    }

    void SetDeadline(double seconds, Ending ending)
    {
        // Rounded up, so 0.0015 seconds become 2 ms and a tiny positive time does not become 0.
        // Setting the expiry also cancels the previous wait.
        m_Deadline.expires_after(std::chrono::ceil<std::chrono::milliseconds>(std::chrono::duration<double>(seconds)));
        m_Deadline.async_wait([this, ending](std::error_code) {
            // A wait that was already over cannot be cancelled, so the time itself decides.
            if (m_Deadline.expiry() <= Clock::now())
                End(ending, "timed out");
        });
    }

    // Cancels the pending wait and starts no other, so an idle timer does not keep the thread
    // running.
    void ClearDeadline() { m_Deadline.expires_at(Clock::time_point::max()); }

    // Also true for an operation that completes after the end.
    bool HasFailed(std::error_code error, Ending ending)
    {
        if (error)
            End(ending, error.message());
        // End sets the flag, so this is true after any error, and also for a success that arrives
        // once the link is closed.
        return m_IsClosed;
    }

    void End(Ending ending, const std::string& reason)
    {
        if (m_IsClosed)
            return;
        // Closes before notifying, so IsConnected() is already false inside onEnded. The check
        // above lets the first ending win.
        Close();
        if (m_Handlers.onEnded)
            m_Handlers.onEnded(ending, reason);
    }

    // Cancels the pending operations, whose handlers then see m_IsClosed and start nothing new, so
    // run() returns.
    void Close()
    {
        m_IsClosed = true;
        m_IsConnected = false;
        ClearDeadline();
        m_Resolver.cancel();
        std::error_code ignored;
        std::ignore = m_Socket.close(ignored);
    }

    using Clock = asio::steady_timer::clock_type;

    asio::io_context m_Context;
    tcp::resolver m_Resolver{m_Context};
    tcp::socket m_Socket{m_Context};
    // Shared by connecting and sending, which do not overlap, since sends need an established
    // connection.
    asio::steady_timer m_Deadline{m_Context};

    Handlers m_Handlers;
    TcpOptions m_Options;
    std::string m_ReadBuffer;
    std::deque<std::string> m_Outbox; // the first is being written
    // Atomic because IsConnected() reads it from other threads.
    std::atomic<bool> m_IsConnected = false;
    // Set by the destructor: close as soon as the outbox is empty.
    bool m_IsClosing = false;
    bool m_IsClosed = false;
    std::thread m_Thread;
};

TcpConnection::TcpConnection(const std::string& host, int port, Handlers handlers, TcpOptions options)
    : m_Link(std::make_unique<Link>(host, port, std::move(handlers), options))
{}

// Defined here, where Link is complete.
TcpConnection::~TcpConnection() = default;

bool TcpConnection::IsConnected() const
{
    return m_Link->IsConnected();
}

void TcpConnection::Send(std::string bytes)
{
    m_Link->Send(std::move(bytes));
}

// Gives the first piece received, of at most maxBytes, or an empty string when the peer closes
// without sending. Other failures and a timeout give nullopt.
std::optional<std::string> TcpConnection::ReadGreeting(const std::string& host, int port, std::size_t maxBytes,
                                                       double timeoutSeconds)
{
    using Greeting = std::optional<std::string>;
    std::promise<Greeting> promise;
    std::future<Greeting> greeting = promise.get_future();
    bool isAnswered = false;
    const auto answer = [&](Greeting value) {
        // Data may be followed by an ending, and a promise throws when it is set twice.
        if (!std::exchange(isAnswered, true))
            promise.set_value(std::move(value));
    };

    // Declared after what its handlers capture, so that its destructor joins the thread before
    // those variables go.
    const TcpConnection connection(
        host, port,
        {.onReceived = [&](std::string_view bytes) { answer(std::string(bytes)); },
         .onEnded = [&](Ending ending, auto&) { answer(ending == Ending::ClosedByPeer ? Greeting("") : Greeting()); }},
        {.connectSeconds = timeoutSeconds, .readBytes = maxBytes});
    // connectSeconds does not cover a peer that accepts and stays silent, so the wait has its own
    // limit.
    const bool isInTime = greeting.wait_for(std::chrono::duration<double>(timeoutSeconds)) == std::future_status::ready;
    return isInTime ? greeting.get() : std::nullopt;
}

} // namespace Engine
