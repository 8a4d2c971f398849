#pragma once

#include "engine/scene/SceneObject.h"

#include <memory>

namespace Client {

// A handle of an effect that is shown and hidden by hand.
class GameEffect {
public:
    explicit GameEffect(Engine::Transform* transform) : m_Transform(transform) {}

    // Null for a null transform.
    static std::unique_ptr<GameEffect> Create(Engine::Transform* transform)
    {
        return transform ? std::make_unique<GameEffect>(transform) : nullptr;
    }

    // Null once the effect is gone.
    Engine::Transform* GetTransform() const { return m_Transform; }
    Engine::SceneObject* GetSceneObject() const { return m_Transform ? m_Transform->GetSceneObject() : nullptr; }

    bool Visible() const { return m_Transform && GetSceneObject()->ActiveSelf(); }

    void SetVisible(bool visible)
    {
        if (m_Transform)
            GetSceneObject()->SetActive(visible);
    }

    void Destroy()
    {
        Engine::Destroy(GetSceneObject());
        m_Transform = nullptr;
    }

    // Effects play by themselves while they are visible.
    void Play() {}
    void Stop() {}

private:
    Engine::Ref<Engine::Transform> m_Transform;
};

} // namespace Client
