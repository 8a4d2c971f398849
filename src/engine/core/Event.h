#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// A subscription to an event. It ends when it is destroyed, assigned over or disconnected.
class [[nodiscard]] Connection {
public:
    struct Link {
        bool connected = true;
    };

    Connection() = default;
    explicit Connection(std::weak_ptr<Link> link) : m_Link(std::move(link)) {}
    Connection(Connection&&) noexcept = default;
    ~Connection() { Disconnect(); }

    Connection& operator=(Connection&& other) noexcept
    {
        if (this != &other) {
            Disconnect();
            m_Link = std::move(other.m_Link);
        }
        return *this;
    }

    void Disconnect()
    {
        if (const auto link = std::exchange(m_Link, {}).lock())
            link->connected = false;
    }

    bool IsConnected() const
    {
        const auto link = m_Link.lock();
        return link && link->connected;
    }

    // Leaves the handler subscribed for as long as the event lives.
    void Release() { m_Link.reset(); }

private:
    std::weak_ptr<Link> m_Link;
};

// The subscriptions of one subscriber: `m_Connections += event.Connect(...)`.
class Connections {
public:
    void operator+=(Connection connection) { m_Connections.push_back(std::move(connection)); }
    void Clear() { m_Connections.clear(); }

private:
    std::vector<Connection> m_Connections;
};

// A multicast callback, raised in the order of subscribing. A handler may subscribe (the newcomer hears the
// next raise), unsubscribe (at once) or destroy the event's owner while the event is being raised.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    Connection Connect(Handler handler)
    {
        // A raise under way holds the old list, so the list is replaced rather than changed.
        auto slots = std::make_shared<Slots>();
        if (m_Slots)
            for (const auto& slot : *m_Slots)
                if (slot->connected)
                    slots->push_back(slot);
        slots->push_back(std::make_shared<Slot>(std::move(handler)));
        m_Slots = slots;
        return Connection(slots->back());
    }

    void operator()(Args... args) const
    {
        if (const auto slots = m_Slots)
            for (const auto& slot : *slots)
                if (slot->connected)
                    slot->handler(args...);
    }

    int Count() const
    {
        int count = 0;
        if (m_Slots)
            for (const auto& slot : *m_Slots)
                count += slot->connected;
        return count;
    }

    bool HasSubscribers() const { return Count() > 0; }

    void Clear()
    {
        if (const auto slots = std::exchange(m_Slots, nullptr))
            for (const auto& slot : *slots)
                slot->connected = false;
    }

private:
    struct Slot : Connection::Link {
        explicit Slot(Handler function) : handler(std::move(function)) {}
        Handler handler;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    std::shared_ptr<const Slots> m_Slots;
};

} // namespace Engine
