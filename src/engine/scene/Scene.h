#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// The objects of the run, and the bookkeeping behind their callbacks. For the engine's own use: the game works
// through SceneObject.h.
class Scene {
public:
    static const std::vector<Transform*>& Roots();
    static int ObjectCount();

    // The steps of a frame.
    static void StartPending();
    static void Call(FrameCallback callback);
    static void FinishDestructions();

    static void ForEachRunning(const std::function<void(Behaviour&)>& visit);
    // Destroys at once everything, or everything that is not kept across scenes.
    static void Clear(bool keepPersistent);
    // Copies of the children of `holder` become roots, and wake when all of them stand.
    static void Populate(const SceneObject& holder);

private:
    friend class Behaviour;
    friend class SceneObject;
    friend class Template;
    friend class Transform;
    friend SceneObject* Instantiate(const SceneObject& original, Transform* parent);
    friend void Destroy(SceneObject* object, float delay);
    friend void Destroy(Component* component);
    friend void KeepAcrossScenes(SceneObject& object);

    struct Copy;
    struct State;
    static State& Current();
    static std::vector<Transform*>& MutableRoots();

    // A sleeping object, last under `parent`, that nobody has been told of. `Adopt` makes it a part of the scene.
    static std::unique_ptr<SceneObject> NewObject(std::string name, Transform* parent);
    static SceneObject* Adopt(std::unique_ptr<SceneObject> object);
    static Component* Attach(SceneObject& object, const ComponentType& type);
    static SceneObject* CopyTree(const SceneObject& original);
    static void Persist(SceneObject& object) { object.m_IsPersistent = true; }

    // Brings the subtree's active flags up to date, and then its behaviours.
    static void RefreshActive(SceneObject& object);
    static void RefreshFlags(SceneObject& object, std::vector<Behaviour*>& changed);
    // Calls whichever of Awake, OnEnable and OnDisable are due.
    static void Reconcile(Behaviour& behaviour);
    static void List(Behaviour& behaviour);
    static void Unlist(Behaviour& behaviour);

    static void Doom(Object* target, float delay);
    static void Retire(Behaviour& behaviour);
    static void DestroyNow(SceneObject& root);
    static void DestroyNow(Component& component);
};

} // namespace Engine
