#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace Engine {

// Whatever a `Ref` can point to: scene objects and components.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

private:
    template <class T>
    friend class Ref;
    friend class Scene;

    std::shared_ptr<const void> m_Life = std::make_shared<char>();
};

[[noreturn]] void ThrowDeadRef();

// A checked handle: it reads as null once the object is gone and throws if it is used then.
// Pass plain pointers and references down a call; keep a Ref past it. `T` may be an interface of the object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : m_Pointer(object)
    {
        if (object)
            m_Life = static_cast<const Object*>(object)->m_Life;
    }

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : m_Pointer(other.Get()), m_Life(other.m_Life)
    {}

    T* Get() const { return m_Life.expired() ? nullptr : m_Pointer; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (m_Life.expired()) [[unlikely]]
            ThrowDeadRef();
        return *m_Pointer;
    }

private:
    template <class U>
    friend class Ref;

    T* m_Pointer = nullptr;
    std::weak_ptr<const void> m_Life;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace Engine
