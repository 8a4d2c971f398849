#pragma once

#include "engine/core/RunLocal.h"

namespace Framework {

// A plain object made on first use, by its public default constructor, and kept for the run. Main thread only.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() { return *s_Instance; }
    static bool Exists() { return s_Instance.Exists(); }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline Engine::RunLocal<T> s_Instance;
};

} // namespace Framework
