#pragma once

#include "engine/core/RunLocal.h"
#include "engine/scene/SceneObject.h"

#include <string_view>

namespace Framework {

// A scene object that is looked up by name once, and again when it is gone. Declare it static.
class NamedObject {
public:
    explicit constexpr NamedObject(std::string_view name) : m_Name(name) {}

    // Null when the scene has none.
    Engine::SceneObject* Get()
    {
        if (!*m_Cache)
            *m_Cache = Engine::SceneObject::Find(m_Name);
        return *m_Cache;
    }

private:
    std::string_view m_Name;
    Engine::RunLocal<Engine::Ref<Engine::SceneObject>> m_Cache;
};

} // namespace Framework
