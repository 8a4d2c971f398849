#pragma once

#include "app/ComponentTypes.h"
#include "demo/DemoComponents.h"
#include "demo/Demos.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"
#include "support/Near.h"
#include "support/PointerDriver.h"

// A run as the demo program makes it, without a window.
class DemoTest : public EngineTest {
protected:
    DemoTest()
    {
        RegisterGameComponents();
        RegisterDemoComponents();
        m_Settings.platform = Demos::Settings().platform;
    }

    // In a new run, with everything started.
    void Open(std::string_view scene)
    {
        Restart();
        Demos::Open(scene);
        Step(3);
    }

    // The object at a path from the scene's roots, active or not.
    static Engine::Transform& At(std::string_view path)
    {
        const std::size_t slash = path.find('/');
        for (Engine::Transform* root : Engine::Scene::Roots())
            if (root->Name() == path.substr(0, slash))
                if (Engine::Transform* found = slash == path.npos ? root : root->Find(path.substr(slash + 1)))
                    return *found;
        throw std::runtime_error("The scene has no " + std::string(path));
    }

    template <class T>
    static T& Get(std::string_view path)
    {
        return *Engine::Ref(At(path).GetComponent<T>());
    }

    static bool IsShown(std::string_view path) { return At(path).GetSceneObject()->ActiveInHierarchy(); }
    static Vector2 OnScreen(Vector3 point) { return Engine::Camera::Main()->WorldToScreenPoint(point); }

    PointerDriver m_Hand{[this] { Step(); }};
};
