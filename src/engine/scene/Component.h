#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class FieldList;
class SceneObject;
class Transform;
struct ComponentType;

// A part of a scene object, which owns it. Made by `SceneObject::AddComponent`, a template or a copy; the
// constructor runs before the component has its object, so set-up belongs in `Awake`.
class Component : public Object {
public:
    SceneObject* GetSceneObject() const { return m_Object; }
    Transform* GetTransform() const { return m_Transform; }
    const ComponentType& GetComponentType() const { return *m_Type; }

    // Defined in SceneObject.h.
    template <class T>
    T* GetComponent() const;

    // See FieldList. An override calls its base's first.
    virtual void DescribeFields(FieldList&) {}

    // The component has its object and its fields, active or not: the place to add components that it needs.
    virtual void OnAdded() {}
    // This object, not one of its ancestors, was given another parent.
    virtual void OnParentChanged(bool /*worldPositionStays*/) {}
    // A child came, went or changed its place among its siblings.
    virtual void OnChildrenChanged() {}
    // See `SceneObject::SendMessage`.
    virtual void ReceiveMessage(std::string_view /*name*/, const std::string& /*argument*/) {}

private:
    friend class SceneObject;
    friend class Scene;

    SceneObject* m_Object = nullptr;
    Transform* m_Transform = nullptr;
    const ComponentType* m_Type = nullptr;
};

// A component that the frame loop calls. Only the callbacks that a type overrides cost any time.
class Behaviour : public Component {
public:
    // Inside the call that adds or instantiates it, or when its object first becomes active.
    virtual void Awake() {}
    // Whenever it starts and stops being `IsActiveAndEnabled`.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, before its first frame callback.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    // The place to draw immediate-mode windows; called only in frames that are drawn.
    virtual void OnGui() {}
    // At the end of the frame in which it was destroyed, if it ever woke. Refs into the dying subtree still hold.
    virtual void OnDestroy() {}

    // The application was hidden (minimised) or shown again, and is about to end.
    virtual void OnApplicationPause(bool /*isHidden*/) {}
    virtual void OnApplicationQuit() {}

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_IsRunning; }

    // The first step runs inside this call. The routine ends when this object is deactivated or destroyed;
    // on an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Calls `action` after `delay` seconds of game time, and then every `interval` seconds. Ends like a routine.
    RoutineHandle Invoke(std::function<void()> action, float delay);
    RoutineHandle InvokeRepeating(std::function<void()> action, float delay, float interval);

private:
    friend class SceneObject;
    friend class Scene;

    std::vector<RoutineHandle> m_Routines;
    std::array<int, 4> m_CallbackSlots{-1, -1, -1, -1};
    bool m_Enabled = true;
    bool m_IsAwake = false;
    bool m_IsRunning = false;
    bool m_IsStarted = false;
    bool m_IsDying = false;
};

} // namespace Engine
