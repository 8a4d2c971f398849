#pragma once

#include <memory>
#include <utility>

namespace Engine {

class RunLocalBase {
public:
    // Destroys every value, the youngest first. The engine calls it when a run ends.
    static void ResetAll();

protected:
    constexpr RunLocalBase() = default;
    ~RunLocalBase() = default;

    void Enlist();
    virtual void Reset() = 0;
};

// Static state that belongs to one run of the engine: made on first use, destroyed when the run ends.
// Every singleton, cache and counter lives in one, so a process can quit the game and start it afresh.
// Main thread only.
//
//     static inline Engine::RunLocal<int> s_NextId;    ++*s_NextId;
template <class T>
class RunLocal final : RunLocalBase {
public:
    constexpr RunLocal() = default;
    RunLocal(const RunLocal&) = delete;
    RunLocal& operator=(const RunLocal&) = delete;

    T& operator*()
    {
        if (!m_Value) [[unlikely]] {
            m_Value = new T();
            Enlist();
        }
        return *m_Value;
    }

    T* operator->() { return &**this; }
    bool Exists() const { return m_Value != nullptr; }

private:
    void Reset() override { delete std::exchange(m_Value, nullptr); }

    T* m_Value = nullptr;
};

} // namespace Engine
