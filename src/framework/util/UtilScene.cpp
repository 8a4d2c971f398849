/*
 * Finds, adds, clears and copies objects in the scene tree. The lookups by object forward to the
 * overloads for components, and a lookup among peers is a child lookup that starts at the parent,
 * so the null checks along that chain let a missing link come out as null instead of a crash.
 */
#include "framework/util/UtilScene.h"

#include "engine/backend/Input.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/graphics/Image.h"

namespace Framework::Util {

using Engine::SceneObject;

const Engine::ComponentType* GetType(std::string_view className)
{
    return Engine::ComponentTypes::Find(className);
}

SceneObject* Child(const SceneObject* object, std::string_view subnode)
{
    return object ? Child(object->GetTransform(), subnode) : nullptr;
}

SceneObject* Child(const Engine::Component* component, std::string_view subnode)
{
    // Find works on transforms, so the result is turned back into its scene object below.
    const auto* child = component ? component->GetTransform()->Find(subnode) : nullptr;
    return child ? child->GetSceneObject() : nullptr;
}

SceneObject* Peer(const SceneObject* object, std::string_view subnode)
{
    return object ? Peer(object->GetTransform(), subnode) : nullptr;
}

SceneObject* Peer(const Engine::Component* component, std::string_view subnode)
{
    // A null parent needs no check here, because Child answers null for it.
    return component ? Child(component->GetTransform()->Parent(), subnode) : nullptr;
}

Engine::Component* AddComponent(std::string_view type, SceneObject& object)
{
    if (type == "Canvas") {
        auto* canvas = object.AddComponent<Engine::Canvas>();
        canvas->SetOverrideSorting(true);
        return canvas;
    }
    // A type name other than these two adds nothing and gives null.
    return type == "Image" ? object.AddComponent<Engine::Image>() : nullptr;
}

void ClearChild(Engine::Transform* transform)
{
    // Counts down so that the indices still to be visited stay valid even if a child leaves the
    // list at once.
    if (transform)
        for (int i = transform->ChildCount() - 1; i >= 0; --i)
            Engine::Destroy(transform->GetChild(i)->GetSceneObject());
}

SceneObject* DuplicateObj(Engine::Transform* parent, const SceneObject& original)
{
    auto* copy = Engine::Instantiate(original, parent);
    // Position and scale are reset after the copy is attached, as both are relative to the parent;
    // the rotation is left alone.
    copy->GetTransform()->SetLocalPosition(Vector3(0));
    copy->GetTransform()->SetLocalScale(Vector3(1));
    return copy;
}

bool CheckGuiRaycast(int layer)
{
    // Without both of these objects, found by name, the answer is false and no raycast is made.
    if (!SceneObject::Find("EventSystem") || !SceneObject::Find("Canvas"))
        return false;
    return Engine::EventSystem::Raycast(Engine::Input::MousePosition(), layer) != nullptr;
}

} // namespace Framework::Util
