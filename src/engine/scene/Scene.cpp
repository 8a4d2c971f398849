/*
 * Keeps the objects of the run and decides when behaviours get their callbacks. NewObject builds
 * an object around its transform and Adopt hands it to the scene; RefreshActive then updates the
 * active flags of the subtree and lets Reconcile wake, enable or disable each behaviour affected.
 * A newly enabled behaviour waits in `unstarted` until StartPending lists it under the callbacks
 * that its type overrides. Call walks one of those lists per step of the frame, and a behaviour
 * that stops leaves only a null in its slot.
 */
#include "engine/scene/Scene.h"

#include "engine/core/RunLocal.h"
#include "engine/scene/SceneState.h"

namespace Engine {

Scene::State& Scene::Current()
{
    static RunLocal<State> state;
    return *state;
}

const std::vector<Transform*>& Scene::Roots()
{
    return Current().roots;
}

std::vector<Transform*>& Scene::MutableRoots()
{
    return Current().roots;
}

int Scene::ObjectCount()
{
    return static_cast<int>(Current().objects.size());
}

std::unique_ptr<SceneObject> Scene::NewObject(std::string name, Transform* parent)
{
    std::unique_ptr<SceneObject> object(new SceneObject);
    object->m_Name = std::move(name);
    Transform* transform = static_cast<Transform*>(Attach(*object, ComponentTypeOf<Transform>));
    // Attach passes on the object's transform pointer, which was still null for the transform
    // itself, so both pointers are set here. Components attached later then get the right one.
    object->m_Transform = transform->m_Transform = transform;
    transform->m_Parent = parent;
    if (parent)
        parent->m_Children.push_back(transform);
    return object;
}

SceneObject* Scene::Adopt(std::unique_ptr<SceneObject> object)
{
    State& state = Current();
    if (!object->m_Transform->Parent())
        state.roots.push_back(object->m_Transform);
    // The slot is the object's index in `objects`, which lets DestroyNow remove it without a
    // search.
    object->m_SceneSlot = state.objects.size();
    return state.objects.emplace_back(std::move(object)).get();
}

Component* Scene::Attach(SceneObject& object, const ComponentType& type)
{
    Component* component = object.m_Components.emplace_back(type.create()).get();
    component->m_Object = &object;
    component->m_Transform = object.m_Transform;
    component->m_Type = &type;
    return component;
}

void Scene::RefreshActive(SceneObject& object)
{
    // Every flag is right before the first callback runs, so a callback sees the whole subtree awake.
    std::vector<Behaviour*> changed;
    RefreshFlags(object, changed);
    for (Behaviour* behaviour : changed)
        Reconcile(*behaviour);
}

void Scene::RefreshFlags(SceneObject& object, std::vector<Behaviour*>& changed)
{
    const Transform* parent = object.m_Transform->Parent();
    const bool isActive =
        object.m_ActiveSelf && !object.m_IsPrototype && (!parent || parent->GetSceneObject()->m_ActiveInHierarchy);
    // The flags below depend on this one, so if it did not change the descent ends here. Switching
    // off an object under an inactive parent, for example, calls nothing.
    if (std::exchange(object.m_ActiveInHierarchy, isActive) == isActive)
        return;
    for (const auto& component : object.m_Components)
        if (Behaviour* behaviour = AsBehaviour(*component))
            changed.push_back(behaviour);
    for (Transform* child : object.m_Transform->Children())
        RefreshFlags(*child->GetSceneObject(), changed);
}

void Scene::Reconcile(Behaviour& behaviour)
{
    const auto isLive = [&] { return behaviour.m_Object->m_ActiveInHierarchy && !behaviour.m_IsDying; };
    if (!isLive())
        behaviour.StopAllRoutines();
    else if (!std::exchange(behaviour.m_IsAwake, true))
        CallGuarded(behaviour, &Behaviour::Awake);

    // Awake may have changed any of this.
    const bool shouldRun = isLive() && behaviour.m_Enabled;
    // Both flags are set before their callbacks run, so an Awake or OnEnable that calls SetEnabled
    // comes back in here with the current state, and OnEnable is not repeated for a behaviour that
    // already runs.
    if (std::exchange(behaviour.m_IsRunning, shouldRun) == shouldRun)
        return;
    if (!shouldRun)
        Unlist(behaviour);
    else if (behaviour.m_IsStarted)
        List(behaviour);
    else
        Current().unstarted.emplace_back(&behaviour);
    CallGuarded(behaviour, shouldRun ? &Behaviour::OnEnable : &Behaviour::OnDisable);
}

void Scene::List(Behaviour& behaviour)
{
    auto& lists = Current().listed;
    for (std::size_t callback = 0; callback < lists.size(); ++callback) {
        if (behaviour.m_Type->overrides[callback]) {
            behaviour.m_CallbackSlots[callback] = static_cast<int>(lists[callback].size());
            lists[callback].push_back(&behaviour);
        }
    }
}

void Scene::Unlist(Behaviour& behaviour)
{
    auto& lists = Current().listed;
    // The slot is blanked and not erased, because Call may be walking this list: erasing would
    // shift the later entries and make their stored slots wrong.
    for (std::size_t callback = 0; callback < lists.size(); ++callback)
        if (const int slot = std::exchange(behaviour.m_CallbackSlots[callback], -1); slot >= 0)
            lists[callback][slot] = nullptr;
}

void Scene::StartPending()
{
    // What a Start creates is started in the same pass.
    auto& unstarted = Current().unstarted;
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Behaviour* behaviour = unstarted[i];
        // A behaviour switched off and on again before its Start is queued twice, and
        // `m_IsStarted` lets only the first entry through. One that is off now is passed over, and
        // is queued again when it is next enabled.
        if (behaviour && behaviour->m_IsRunning && !std::exchange(behaviour->m_IsStarted, true)) {
            // Listed before Start is called, so that a Start which disables its own behaviour
            // finds the slots to blank.
            List(*behaviour);
            CallGuarded(*behaviour, &Behaviour::Start);
        }
    }
    unstarted.clear();
}

void Scene::Call(FrameCallback callback)
{
    // The order must match FrameCallback, whose value picks both the member and the list.
    constexpr void (Behaviour::* Members[])() = {&Behaviour::FixedUpdate, &Behaviour::Update, &Behaviour::LateUpdate,
                                                 &Behaviour::OnGui};
    const auto index = static_cast<std::size_t>(callback);
    auto& list = Current().listed[index];

    // Closes the gaps before the walk and renumbers what is left: [A, null, B] becomes [A, B], and
    // the slot of B goes from 2 to 1.
    if (std::erase(list, nullptr) > 0)
        for (int slot = 0; Behaviour * behaviour : list)
            behaviour->m_CallbackSlots[index] = slot++;

    // One that is woken on the way joins the end of the list and waits for the next pass.
    for (std::size_t i = 0, count = list.size(); i < count; ++i)
        if (Behaviour* behaviour = list[i])
            CallGuarded(*behaviour, Members[index]);
}

void Scene::ForEachRunning(const std::function<void(Behaviour&)>& visit)
{
    // Gathered before the first visit, since a visit may change the hierarchy; `m_IsRunning` is
    // read only when each one's turn comes.
    std::vector<Behaviour*> behaviours;
    for (const Transform* root : Roots())
        root->GetSceneObject()->CollectBelow(behaviours, false);
    for (Behaviour* behaviour : behaviours)
        if (behaviour->m_IsRunning)
            CallGuarded(*behaviour, visit);
}

} // namespace Engine
