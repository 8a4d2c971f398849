#include "battle/LogicObject.h"

namespace Client {

void LogicObject::Exit()
{
    RemoveAllComponent();
}

void LogicObject::Update()
{
    Tick(&IComponent::Update);
}

void LogicObject::LateUpdate()
{
    Tick(&IComponent::LateUpdate);
}

void LogicObject::Tick(void (IComponent::*step)())
{
    // By index and through a copy of the pointer: a step may add components, or drop the one that is running.
    for (std::size_t i = 0; i < m_Components.size(); ++i)
        if (const auto component = m_Components[i]; component->IsRunning())
            (*component.*step)();
}

void LogicObject::Attach(const std::shared_ptr<IComponent>& component)
{
    component->Awake(*this);
    m_Components.push_back(component);
    component->Start();
}

bool LogicObject::Detach(const IComponent* component)
{
    return std::erase_if(m_Components, [component](const auto& held) { return held.get() == component; }) > 0;
}

bool LogicObject::RemoveComponent(IComponent* component)
{
    if (component)
        component->Destroy();
    return Detach(component);
}

void LogicObject::RemoveAllComponent()
{
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        const auto component = m_Components[i];
        component->Destroy();
    }
    m_Components.clear();
}

} // namespace Client
