/*
 * Destroys objects and components. Destroy only puts the target in `doomed` with the time when it
 * is due; FinishDestructions later passes whatever is due to DestroyNow, while Clear goes there
 * directly. DestroyNow first retires the behaviours, whose last callbacks can still reach the
 * dying subtree, then cuts the references, and frees the memory last.
 */
#include "engine/core/Time.h"
#include "engine/scene/SceneState.h"

#include <algorithm>

namespace Engine {

void Destroy(SceneObject* object, float delay)
{
    if (object && object->IsPrototype())
        throw std::logic_error("A template cannot be destroyed: " + object->Name());
    Scene::Doom(object, delay);
}

void Destroy(Component* component)
{
    if (component && component == component->GetTransform())
        throw std::logic_error("A transform cannot be removed from its object");
    Scene::Doom(component, 0);
}

void KeepAcrossScenes(SceneObject& object)
{
    Scene::Persist(object);
}

void Scene::Doom(Object* target, float delay)
{
    // Only an object destroyed without delay is marked at once; a delayed one stays unmarked while
    // it waits.
    if (auto* object = dynamic_cast<SceneObject*>(target); object && delay <= 0)
        object->m_IsDoomed = true;
    // A negative delay counts as 0. At time 10 a delay of 2 makes the target due at 12.
    if (target)
        Current().doomed.push_back({target, Time::Now() + std::max(0.f, delay)});
}

void Scene::FinishDestructions()
{
    // The callbacks may doom more; those go in the same pass.
    auto& doomed = Current().doomed;
    const double now = Time::Now();
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        // A target that went with its parent earlier in the pass reads null here and is skipped.
        Object* target = doomed[i].time <= now ? doomed[i].target.Get() : nullptr;
        if (auto* object = dynamic_cast<SceneObject*>(target))
            DestroyNow(*object);
        else if (target)
            DestroyNow(*static_cast<Component*>(target));
    }
    // Entries that are not yet due still have their target and stay for a later frame.
    std::erase_if(doomed, [](const State::Doomed& entry) { return !entry.target; });
}

void Scene::Clear(bool keepPersistent)
{
    // The youngest go first: they tend to lean on the older ones. Whatever their callbacks create goes too.
    const auto& roots = Current().roots;
    for (;;) {
        // Searched afresh in every round, since DestroyNow changes `roots` and would leave an old
        // iterator invalid.
        const auto victim = std::find_if(roots.rbegin(), roots.rend(), [=](const Transform* root) {
            return !keepPersistent || !root->GetSceneObject()->m_IsPersistent;
        });
        if (victim == roots.rend())
            return;
        DestroyNow(*(*victim)->GetSceneObject());
    }
}

void Scene::Retire(Behaviour& behaviour)
{
    if (std::exchange(behaviour.m_IsDying, true))
        return;
    // With `m_IsDying` set, Reconcile no longer counts the behaviour as live: it stops the
    // routines and calls OnDisable if the behaviour was running. That is why OnDisable comes
    // before OnDestroy.
    Reconcile(behaviour);
    if (behaviour.m_IsAwake)
        CallGuarded(behaviour, &Behaviour::OnDestroy);
}

void Scene::DestroyNow(SceneObject& root)
{
    // Callbacks may add to the dying subtree, so it is swept until nothing new turns up.
    std::vector<SceneObject*> dying{&root};
    root.m_IsDying = true;
    for (bool foundMore = true; std::exchange(foundMore, false);) {
        // Indices, not iterators, because `dying` grows in the loop and callbacks may add
        // components. The sweeping ends after a round that retires nobody.
        for (std::size_t i = 0; i < dying.size(); ++i) {
            SceneObject& object = *dying[i];
            for (std::size_t k = 0; k < object.m_Components.size(); ++k) {
                if (Behaviour* behaviour = AsBehaviour(*object.m_Components[k]); behaviour && !behaviour->m_IsDying) {
                    foundMore = true;
                    Retire(*behaviour);
                }
            }
            for (const Transform* child : object.m_Transform->Children())
                if (!std::exchange(child->GetSceneObject()->m_IsDying, true))
                    dying.push_back(child->GetSceneObject());
        }
    }

    // Every Ref reads null before the first destructor runs.
    auto& objects = Current().objects;
    std::vector<std::unique_ptr<SceneObject>> corpses;
    std::vector<Transform*> bereaved;
    for (SceneObject* object : dying) {
        Transform* parent = object->m_Transform->Parent();
        // Only an object whose parent lives on, or that has none, must leave its siblings; the
        // others vanish together with their parent.
        if (!parent || !parent->GetSceneObject()->m_IsDying) {
            object->m_Transform->LeaveSiblings();
            bereaved.push_back(parent);
        }
        object->m_Life.reset();
        for (const auto& component : object->m_Components)
            component->m_Life.reset();

        const std::size_t slot = object->m_SceneSlot;
        // The last object takes over the slot. With five objects and slot 1, the one at 4 moves to
        // 1 and the dying one is popped off the end, so `objects` keeps no order.
        objects.back()->m_SceneSlot = slot;
        std::swap(objects[slot], objects.back());
        corpses.push_back(std::move(objects.back()));
        objects.pop_back();
    }
    corpses.clear();
    // Told only now, so that the callbacks meet neither dead children nor a half-updated object
    // list.
    for (Transform* parent : bereaved)
        Transform::NotifyChildrenChanged(parent);
}

void Scene::DestroyNow(Component& component)
{
    if (Behaviour* behaviour = AsBehaviour(component))
        Retire(*behaviour);
    component.m_Life.reset();
    auto& components = component.m_Object->m_Components;
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Holds the component until the function returns, so its destructor runs when the object no
    // longer lists it.
    const std::unique_ptr<Component> corpse = std::move(*place);
    components.erase(place);
}

} // namespace Engine
