/*
 * Looks up objects by name, path or tag, switches them on and off and reaches their components.
 * Both searches walk down from the scene's roots through `Search`, differing only in the test they
 * pass. Making objects, attaching components and refreshing active states is handed to `Scene`.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/SceneState.h"

#include <algorithm>

namespace Engine {

namespace {

// Depth first through the active objects, until `match` gives one.
template <class Match>
SceneObject* Search(const std::vector<Transform*>& siblings, const Match& match)
{
    for (const Transform* transform : siblings) {
        SceneObject* object = transform->GetSceneObject();
        // Skips the whole subtree, not just this object.
        if (!object->ActiveInHierarchy())
            continue;
        if (SceneObject* found = match(*object))
            return found;
        if (SceneObject* found = Search(transform->Children(), match))
            return found;
    }
    return nullptr;
}

} // namespace

int Layers::FromName(std::string_view name)
{
    constexpr std::pair<std::string_view, int> Named[] = {{"Default", Default}, {"UI", UI}, {"Fish3D", 8}};
    const auto* found = std::ranges::find(Named, name, &std::pair<std::string_view, int>::first);
    // "Fish3D" gives 8; a name outside the table gives -1.
    return found == std::end(Named) ? -1 : found->second;
}

SceneObject* SceneObject::Create(std::string name)
{
    SceneObject* object = Scene::Adopt(Scene::NewObject(std::move(name), nullptr));
    object->m_ActiveInHierarchy = true;
    return object;
}

SceneObject* SceneObject::Find(std::string_view nameOrPath)
{
    // For "a/b/c" an object named "a" is sought at any depth, then "b/c" below it. Without a
    // slash, `substr(0, npos)` is the whole name.
    const std::size_t slash = nameOrPath.find('/');
    return Search(Scene::Roots(), [&](SceneObject& object) -> SceneObject* {
        if (object.m_Name != nameOrPath.substr(0, slash))
            return nullptr;
        const Transform* found =
            slash == nameOrPath.npos ? object.m_Transform : object.m_Transform->Find(nameOrPath.substr(slash + 1));
        // `Transform::Find` also returns inactive objects, hence the test. A null lets the search
        // go on to other objects of the same first name.
        return found && found->GetSceneObject()->m_ActiveInHierarchy ? found->GetSceneObject() : nullptr;
    });
}

SceneObject* SceneObject::FindWithTag(std::string_view tag)
{
    return Search(Scene::Roots(), [&](SceneObject& object) { return object.m_Tag == tag ? &object : nullptr; });
}

void SceneObject::SetActive(bool active)
{
    // `exchange` yields the former value, so setting the same state again costs no refresh.
    if (std::exchange(m_ActiveSelf, active) != active)
        Scene::RefreshActive(*this);
}

Component* SceneObject::AddComponent(const ComponentType& type)
{
    Component* component = Scene::Attach(*this, type);
    // `OnAdded` runs before a behaviour is reconciled.
    component->OnAdded();
    if (Behaviour* behaviour = AsBehaviour(*component))
        Scene::Reconcile(*behaviour);
    return component;
}

Component* SceneObject::GetComponent(std::string_view typeName) const
{
    for (const auto& component : m_Components)
        if (component->GetComponentType().Name() == typeName)
            return component.get();
    return nullptr;
}

void SceneObject::SendMessage(std::string_view name, const std::string& argument)
{
    // The count is fixed beforehand, so a component added by a receiver misses this message.
    // Indexing survives the reallocation that such an addition may cause.
    for (std::size_t i = 0, count = m_Components.size(); i < count; ++i)
        Guarded([&] { m_Components[i]->ReceiveMessage(name, argument); }, name);
}

} // namespace Engine
