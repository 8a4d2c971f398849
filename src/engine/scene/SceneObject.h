#pragma once

#include "engine/scene/ComponentType.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Cameras choose what they draw by layer.
namespace Layers {
inline constexpr int Default = 0;
inline constexpr int UI = 5;
// -1 for a name that no layer has.
int FromName(std::string_view name);
} // namespace Layers

// One object of the scene, which owns it: a name, a transform and components. Keep it in a `Ref`.
class SceneObject final : public Object {
public:
    // An active root object.
    static SceneObject* Create(std::string name);
    // The first active object of that name, or at that path below an object of the first name.
    static SceneObject* Find(std::string_view nameOrPath);
    static SceneObject* FindWithTag(std::string_view tag);

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);
    // `Destroy` has been called for it without a delay: it goes at the end of this frame.
    bool IsDoomed() const { return m_IsDoomed; }
    // A part of a `Template`: never active, and not in the scene.
    bool IsPrototype() const { return m_IsPrototype; }

    Transform* GetTransform() const { return m_Transform; }

    template <class T>
    T* AddComponent()
    {
        return static_cast<T*>(AddComponent(ComponentTypeOf<T>));
    }

    Component* AddComponent(const ComponentType& type);

    // `T` may be any base or interface of the component.
    template <class T>
    T* GetComponent() const
    {
        for (const auto& component : m_Components)
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    Component* GetComponent(std::string_view typeName) const;

    template <class T>
    T* GetOrAddComponent()
    {
        auto* component = GetComponent<T>();
        return component ? component : AddComponent<T>();
    }

    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> matches;
        Collect(matches);
        return matches;
    }

    // This object's and then its descendants', depth first; without those of deactivated descendants unless asked.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> matches;
        CollectBelow(matches, includeInactive);
        return matches;
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        const auto matches = GetComponentsInChildren<T>(includeInactive);
        return matches.empty() ? nullptr : matches.front();
    }

    // This object's, or that of the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const
    {
        for (const Transform* t = m_Transform; t; t = t->Parent())
            if (auto* match = t->GetSceneObject()->GetComponent<T>())
                return match;
        return nullptr;
    }

    // The transform comes first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    // Calls `ReceiveMessage` of every component.
    void SendMessage(std::string_view name, const std::string& argument = {});

private:
    friend class Scene;
    friend class Template;

    SceneObject() = default;

    template <class T>
    void Collect(std::vector<T*>& matches) const
    {
        for (const auto& component : m_Components)
            if (auto* match = dynamic_cast<T*>(component.get()))
                matches.push_back(match);
    }

    template <class T>
    void CollectBelow(std::vector<T*>& matches, bool includeInactive) const
    {
        Collect(matches);
        for (const Transform* child : m_Transform->Children())
            if (includeInactive || child->GetSceneObject()->ActiveSelf())
                child->GetSceneObject()->CollectBelow(matches, includeInactive);
    }

    std::string m_Name;
    std::string m_Tag;
    std::vector<std::unique_ptr<Component>> m_Components;
    Transform* m_Transform = nullptr;
    std::size_t m_SceneSlot = 0;
    int m_Layer = Layers::Default;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_IsPersistent = false;
    bool m_IsPrototype = false;
    bool m_IsDoomed = false;
    bool m_IsDying = false;
};

template <class T>
T* Component::GetComponent() const
{
    return m_Object->GetComponent<T>();
}

// A deep copy named "<name>(Clone)", with the original's local placement. References between the copied
// objects lead to the copies.
SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr);

// Takes effect at the end of the frame, or of the first frame that ends `delay` seconds of game time from now.
// Null is ignored.
void Destroy(SceneObject* object, float delay = 0);
// Removes the one component.
void Destroy(Component* component);

// Keeps a root object, with its descendants, when another scene is loaded.
void KeepAcrossScenes(SceneObject& object);

} // namespace Engine
