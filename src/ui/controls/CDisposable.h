#pragma once

namespace Core {

// Something that can be told, once, to let go of what it holds.
class CDisposable {
public:
    virtual ~CDisposable() = default;

    virtual void Dispose() { Dispose(true); }

protected:
    void Dispose(bool disposing)
    {
        if (!m_Disposed) {
            m_Disposed = true;
            OnDispose(disposing);
        }
    }

    virtual void OnDispose(bool /*disposing*/) {}

private:
    bool m_Disposed = false;
};

} // namespace Core
