/*
 * Records a component's callbacks as words in one string and lets a test run code inside them.
 * Each callback goes through Note, which writes its word and then looks for a hook under the same
 * word. On an active object awake and enable have passed by the time MakeProbe returns, so hooks
 * set afterwards miss that first pair.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

#include <map>

// Writes down its callbacks, and runs what a test has hung on them.
class Probe : public Engine::Behaviour {
public:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& callback)
    {
        *notes += callback + " ";
        if (const auto hook = on.find(callback); hook != on.end())
            hook->second();
    }

    // What was noted since the last call.
    std::string Take() const { return std::exchange(*notes, ""); }

    // Shared, so that a test can hold on to the string and read what was noted while the probe was
    // destroyed.
    std::shared_ptr<std::string> notes = std::make_shared<std::string>();
    std::map<std::string, std::function<void()>> on;
};

inline Probe* MakeProbe(Engine::Transform* parent = nullptr)
{
    Engine::SceneObject* object = Engine::SceneObject::Create("probe");
    // The parent is set before the component is added, so that a probe below an inactive parent is
    // not woken.
    object->GetTransform()->SetParent(parent);
    return object->AddComponent<Probe>();
}
