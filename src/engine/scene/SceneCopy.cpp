/*
 * Copies subtrees, for Instantiate and for filling the scene from a holder. Build records each
 * original with its copy, and FillFields uses that map to redirect references: one into the
 * subtree leads to the copy, one to anything outside keeps its target. The copies stay asleep
 * until their active flags are refreshed and Reconcile runs.
 */
#include "engine/scene/Fields.h"
#include "engine/scene/SceneState.h"

namespace Engine {

// Builds every object and component first, so that the fields can then point at the copies.
struct Scene::Copy {
    CopyMap copies;
    std::vector<std::pair<Component*, Component*>> components; // original, copy

    SceneObject* Build(const SceneObject& original, Transform* parent)
    {
        SceneObject* copy = Adopt(NewObject(original.m_Name, parent));
        copy->m_Tag = original.m_Tag;
        copy->m_Layer = original.m_Layer;
        copy->m_ActiveSelf = original.m_ActiveSelf;
        copies[&original] = copy;

        const Transform& from = *original.m_Transform;
        Transform& to = *copy->m_Transform;
        to.m_LocalPosition = from.m_LocalPosition;
        to.m_LocalRotation = from.m_LocalRotation;
        to.m_LocalScale = from.m_LocalScale;
        to.m_LocalLinear = from.m_LocalLinear;
        copies[&from] = &to;

        for (const auto& component : original.m_Components) {
            // NewObject has already given the copy its transform, so attaching another would leave
            // it with two.
            if (component.get() != &from) {
                components.emplace_back(component.get(), Attach(*copy, component->GetComponentType()));
                copies[component.get()] = components.back().second;
            }
        }
        for (const Transform* child : from.Children())
            Build(*child->GetSceneObject(), &to);
        return copy;
    }

    void FillFields() const
    {
        for (const auto& [original, copy] : components) {
            CopyField(*copy, *original, copies);
            if (Behaviour* behaviour = AsBehaviour(*copy))
                behaviour->m_Enabled = AsBehaviour(*original)->m_Enabled;
        }
        // A loop of its own, so that OnAdded finds the fields of the whole subtree filled in.
        for (const auto& [original, copy] : components)
            copy->OnAdded();
    }
};

SceneObject* Scene::CopyTree(const SceneObject& original)
{
    Copy copy;
    SceneObject* root = copy.Build(original, nullptr);
    copy.FillFields();
    return root;
}

void Scene::Populate(const SceneObject& holder)
{
    SceneObject* copy = CopyTree(holder);
    std::vector<Behaviour*> sleepers;
    RefreshFlags(*copy, sleepers);
    // The flags were raised while the children still hung below the holder's copy. The loop runs
    // over a copy of the list because SetParent changes the original.
    for (Transform* child : std::vector(copy->m_Transform->Children()))
        child->SetParent(nullptr, false);
    // `sleepers` also contains the behaviours of the holder's copy itself. With its flag down
    // Reconcile does not wake them, and the copy is then destroyed without their callbacks.
    copy->m_ActiveSelf = copy->m_ActiveInHierarchy = false;
    for (Behaviour* behaviour : sleepers)
        Reconcile(*behaviour);
    DestroyNow(*copy);
}

SceneObject* Instantiate(const SceneObject& original, Transform* parent)
{
    SceneObject* copy = Scene::CopyTree(original);
    copy->SetName(original.Name() + "(Clone)");
    // The parent is set before the refresh, so an inactive parent keeps the copy asleep, and Awake
    // sees the final name and place.
    copy->GetTransform()->SetParent(parent, false);
    Scene::RefreshActive(*copy);
    return copy;
}

} // namespace Engine
