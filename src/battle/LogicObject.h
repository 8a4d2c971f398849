#pragma once

#include "battle/Entity.h"

#include <concepts>
#include <memory>
#include <typeinfo>
#include <vector>

namespace Client {

class LogicObject;

// A piece of behaviour that its owner ticks while it runs.
class IComponent {
public:
    virtual ~IComponent() = default;

    // Before and after it joins the owner's list.
    virtual void Awake(LogicObject& owner) = 0;
    virtual void Start() = 0;
    virtual void Update() = 0;
    virtual void LateUpdate() = 0;
    // The owner drops it.
    virtual void Destroy() = 0;
    virtual void Stop() = 0;
    virtual void Resume() = 0;
    virtual bool IsRunning() const = 0;
};

// An entity with an ordered list of components. The list may change while it is being ticked.
class LogicObject : public Entity {
public:
    void Exit() override;
    virtual void Update();
    void LateUpdate();

    template <std::derived_from<IComponent> T>
    T* AddComponent()
    {
        const auto component = std::make_shared<T>();
        Attach(component);
        return component.get();
    }

    int GetComponentCount() const { return static_cast<int>(m_Components.size()); }

    // Without `inherit`, only a component of exactly that type counts.
    template <class T>
    T* GetComponent(bool inherit) const
    {
        for (const auto& held : m_Components) {
            IComponent& component = *held;
            if (auto* match = dynamic_cast<T*>(&component); match && (inherit || typeid(component) == typeid(T)))
                return match;
        }
        return nullptr;
    }

    // Drops the first component of exactly that type without telling it.
    template <class T>
    bool RemoveComponent()
    {
        return Detach(GetComponent<T>(false));
    }

    // Destroys the component, in the list or not; true when it was in the list.
    bool RemoveComponent(IComponent* component);
    void RemoveAllComponent();

protected:
    virtual void Attach(const std::shared_ptr<IComponent>& component);

private:
    bool Detach(const IComponent* component);
    void Tick(void (IComponent::*step)());

    std::vector<std::shared_ptr<IComponent>> m_Components;
};

} // namespace Client
