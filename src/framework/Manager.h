#pragma once

#include "engine/core/RunLocal.h"
#include "engine/scene/SceneObject.h"

#include <string_view>

namespace Framework {

// A service that lives on a scene object of its own, "[ClassName]", which survives scene loads. Main thread only.
template <class T>
class Manager : public Engine::Behaviour {
public:
    // Made on first use, and again after its object was destroyed.
    static T& Instance()
    {
        if (T* existing = Existing())
            return *existing;
        Engine::SceneObject* object = Engine::SceneObject::Create("[" + Engine::ComponentTypeOf<T>.Name() + "]");
        T* manager = object->AddComponent<T>();
        *s_Instance = manager;
        Engine::KeepAcrossScenes(*object);
        return *manager;
    }

    // Null instead of a new one; for destruction callbacks.
    static T* Existing() { return s_Instance.Exists() ? s_Instance->Get() : nullptr; }

    virtual void Init() {}

private:
    static inline Engine::RunLocal<Engine::Ref<T>> s_Instance;
};

namespace ManagerName {
inline constexpr std::string_view Lua = "LuaManager";
inline constexpr std::string_view Init = "InitManager";
inline constexpr std::string_view Timer = "TimeManager";
inline constexpr std::string_view Sound = "SoundManager";
inline constexpr std::string_view Panel = "PanelManager";
inline constexpr std::string_view Network = "NetworkManager";
inline constexpr std::string_view Resource = "ResourceManager";
inline constexpr std::string_view Thread = "ThreadManager";
inline constexpr std::string_view ObjectPool = "ObjectPoolManager";
} // namespace ManagerName

} // namespace Framework
