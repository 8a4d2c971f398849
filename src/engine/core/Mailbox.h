#pragma once

#include <mutex>
#include <utility>
#include <vector>

namespace Engine {

// Carries values from any thread to the one that collects them, in the order of posting.
template <class T>
class Mailbox {
public:
    void Post(T value)
    {
        const std::lock_guard lock(m_Mutex);
        m_Values.push_back(std::move(value));
    }

    std::vector<T> TakeAll()
    {
        const std::lock_guard lock(m_Mutex);
        return std::exchange(m_Values, {});
    }

private:
    std::mutex m_Mutex;
    std::vector<T> m_Values;
};

} // namespace Engine
