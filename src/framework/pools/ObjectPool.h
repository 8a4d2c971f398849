#pragma once

#include "engine/core/Logger.h"

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Framework {

// A stack of released items that are no scene objects. It makes none itself.
template <class T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Action actionOnGet = {}, Action actionOnRelease = {})
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease))
    {}

    int CountInactive() const { return static_cast<int>(m_Stack.size()); }

    T Get()
    {
        if (m_Stack.empty())
            throw std::out_of_range("The pool is empty");
        T item = std::move(m_Stack.back());
        m_Stack.pop_back();
        if (m_ActionOnGet)
            m_ActionOnGet(item);
        return item;
    }

    void Release(T item)
    {
        if (!m_Stack.empty() && m_Stack.back() == item)
            Engine::Logger::Error("Internal error. Trying to destroy object that is already released to pool.");
        if (m_ActionOnRelease)
            m_ActionOnRelease(item);
        m_Stack.push_back(std::move(item));
    }

private:
    std::vector<T> m_Stack;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
};

} // namespace Framework
