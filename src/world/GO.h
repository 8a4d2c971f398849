#pragma once

#include "engine/scene/SceneObject.h"

namespace Client {

// Reports the destruction of its object.
class GO : public Engine::Behaviour {
public:
    // Only the destruction itself sets the flag, not the request for it.
    bool IsDestroy() const { return m_IsDestroy; }
    bool IsOk() const { return !m_IsDestroy; }
    void FireOnGoDestroy(std::function<void(GO&)> func) { m_OnGoDestroy = std::move(func); }

    void Destroy()
    {
        if (!m_IsDestroy)
            Engine::Destroy(GetSceneObject());
    }

    void OnDestroy() override
    {
        m_IsDestroy = true;
        if (m_OnGoDestroy)
            m_OnGoDestroy(*this);
    }

private:
    bool m_IsDestroy = false;
    std::function<void(GO&)> m_OnGoDestroy;
};

} // namespace Client
