/*
 * Turns JSON descriptions into template subtrees and carries out scene changes. `FromJson` passes
 * over the description twice: `Build` creates objects and components, then `LoadComponents` fills
 * in the fields, matching entries to components by their order. `LoadScene` merely notes a name,
 * which `LoadRequestedScene` acts on later.
 */
#include "engine/scene/Template.h"

#include "engine/core/RunLocal.h"
#include "engine/core/text/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneState.h"

namespace Engine {

namespace {

// Empty means that no change is pending. A second request before the load replaces the first.
RunLocal<std::string> s_RequestedScene;

bool NamesComponent(std::string_view key)
{
    // The case of the first letter tells the two kinds of key apart: a capital A to Z means a
    // component, anything else a property such as "position".
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

Vector3 ReadVector(const Json& value)
{
    Vector3 vector;
    LoadField(vector, value);
    return vector;
}

Vector3 ReadScale(const Json& value)
{
    // A single number scales all axes: 2 becomes (2, 2, 2).
    if (value.IsNumber())
        return Vector3(value.AsFloat());
    const Vector3 scale = ReadVector(value);
    // Two numbers leave depth unscaled: [2, 3] becomes (2, 3, 1).
    return value.AsArray().size() == 2 ? Vector3(scale.x, scale.y, 1) : scale;
}

// "name" and "children" are accepted without effect because `Build` reads them itself. An unknown
// layer name fails its own branch and drops through to the error at the end. A plain number for
// "rotation" turns about z, so 90 means (0, 0, 90).
void SetProperty(SceneObject& object, std::string_view key, const Json& value)
{
    Transform& transform = *object.GetTransform();
    if (key == "active")
        object.SetActive(value.AsBool());
    else if (key == "tag")
        object.SetTag(value.AsString());
    else if (key == "layer" && Layers::FromName(value.AsString()) >= 0)
        object.SetLayer(Layers::FromName(value.AsString()));
    else if (key == "position")
        transform.SetLocalPosition(ReadVector(value));
    else if (key == "rotation")
        transform.SetLocalEulerAngles(value.IsNumber() ? Vector3(0, 0, value.AsFloat()) : ReadVector(value));
    else if (key == "scale")
        transform.SetLocalScale(ReadScale(value));
    else if (key != "name" && key != "children")
        throw DataError(key == "layer" ? "there is no such layer" : "an object has no such property");
}

} // namespace

std::shared_ptr<Template> Template::Load(AssetSource source)
{
    return FromJson(Json::Parse(source.bytes));
}

std::shared_ptr<Template> Template::FromJson(const Json& description)
{
    // Every object and component stands before the first field is read, since fields may point at any of them.
    auto result = std::make_shared<Template>();
    LoadComponents(result->Build(description, nullptr), description);

    // Includes deactivated objects. `OnAdded` waits until the fields of the whole tree are loaded,
    // so it may rely on them.
    std::vector<Component*> components;
    result->Root().CollectBelow(components, true);
    for (Component* component : components)
        component->OnAdded();
    result->SetName(result->Root().Name());
    return result;
}

SceneObject& Template::Build(const Json& description, Transform* parent)
{
    // The first call adds the root, which is why `Root` can take the front. The reference outlives
    // growth of the vector, since that holds pointers.
    SceneObject& object = *m_Objects.emplace_back(Scene::NewObject(description.At("name").AsString(), parent));
    object.m_IsPrototype = true;
    // Inherited before the keys are read, so that an own "layer" overrides it.
    object.m_Layer = parent ? parent->GetSceneObject()->Layer() : Layers::Default;

    for (const auto& [key, value] : description.AsObject()) {
        AtPlace(object.GetTransform()->Path() + ": " + key, [&] {
            if (!NamesComponent(key))
                SetProperty(object, key, value);
            else if (const ComponentType* type = ComponentTypes::Find(key))
                Scene::Attach(object, *type);
            else
                throw DataError("there is no such component");
        });
    }
    // Children follow after all keys, so they inherit the final layer wherever "layer" stands in
    // the description.
    if (const Json* children = description.Find("children"))
        for (const Json& child : children->AsArray())
            Build(child, object.GetTransform());
    return object;
}

void Template::LoadComponents(SceneObject& object, const Json& description)
{
    // Index 0 is the transform, which has no entry of its own. The rest must stand in the order in
    // which `Build` attached them: with the keys "name", "A", "position", "B", A is component 1
    // and B is 2.
    std::size_t next = 1;
    for (const auto& [key, values] : description.AsObject()) {
        if (!NamesComponent(key))
            continue;
        Component& component = *object.Components()[next++];
        Behaviour* behaviour = AsBehaviour(component);
        bool enabled = true;
        FieldList fields;
        component.DescribeFields(fields);
        // "enabled" is read along with the behaviour's own fields, but into a local that is
        // applied once they are loaded.
        if (behaviour)
            fields("enabled", enabled);
        AtPlace(object.GetTransform()->Path() + ": " + key, [&] { fields.Load(values, &object); });
        if (behaviour && !enabled)
            behaviour->SetEnabled(false);
    }
    // Child i was built from entry i. "children" is looked up only inside the loop, so an object
    // without children may lack the key.
    for (std::size_t i = 0; const Transform* child : object.GetTransform()->Children())
        LoadComponents(*child->GetSceneObject(), description.At("children").At(i++));
}

void LoadScene(std::string name)
{
    *s_RequestedScene = std::move(name);
}

void LoadRequestedScene()
{
    if (s_RequestedScene->empty())
        return;
    // Cleared before loading, so a name that fails is not tried again every frame, and a request
    // made during the change is kept for the next call.
    const std::string name = std::exchange(*s_RequestedScene, {});
    // "menu" becomes "builtin/menu", while "extra/menu" stays as it is. Resolving comes before
    // `Clear`, so an exception here leaves the present scene standing.
    const auto scene = ResolveAsset<Template>(name.find('/') == name.npos ? "builtin/" + name : name);
    Scene::Clear(true);
    Scene::Populate(scene->Root());
}

} // namespace Engine
