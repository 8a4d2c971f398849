#pragma once

#include "engine/scene/SceneObject.h"

#include <string_view>

// The scene tree. A null object, or a path that leads nowhere, gives null.
namespace Framework::Util {

// A registered component type, by its class name.
const Engine::ComponentType* GetType(std::string_view className);

Engine::SceneObject* Child(const Engine::SceneObject* object, std::string_view subnode);
Engine::SceneObject* Child(const Engine::Component* component, std::string_view subnode);
// From the parent.
Engine::SceneObject* Peer(const Engine::SceneObject* object, std::string_view subnode);
Engine::SceneObject* Peer(const Engine::Component* component, std::string_view subnode);

// `from` is a scene object or a component.
template <class T, class From>
T* Get(const From* from, std::string_view subnode)
{
    const Engine::SceneObject* child = Child(from, subnode);
    return child ? child->GetComponent<T>() : nullptr;
}

template <class T>
T* FindInParents(const Engine::SceneObject* object)
{
    return object ? object->GetComponentInParent<T>() : nullptr;
}

// In place of those that the object has.
template <class T>
T* Add(Engine::SceneObject* object)
{
    if (!object)
        return nullptr;
    for (T* old : object->GetComponents<T>())
        Engine::Destroy(old);
    return object->AddComponent<T>();
}

template <class T>
T* Add(Engine::Transform* transform)
{
    return Add<T>(transform ? transform->GetSceneObject() : nullptr);
}

// "Canvas", with a sorting order of its own, or "Image".
Engine::Component* AddComponent(std::string_view type, Engine::SceneObject& object);
void ClearChild(Engine::Transform* transform);
// At the parent's origin and scale.
Engine::SceneObject* DuplicateObj(Engine::Transform* parent, const Engine::SceneObject& original);

// Whether an interface element of that layer lies under the pointer.
bool CheckGuiRaycast(int layer);

} // namespace Framework::Util
