#pragma once

#include "engine/core/text/Json.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// The component that a template must have at `path` below `owner`, or on `owner` itself for an empty path.
// Throws a DataError naming the place when the template lacks it.
template <class T>
T& Require(const Transform& owner, std::string_view path = {})
{
    const Transform* place = path.empty() ? &owner : owner.Find(path);
    if (T* component = place ? place->GetComponent<T>() : nullptr)
        return *component;
    throw DataError(owner.Path() + "/" + std::string(path) + " has no " + ComponentTypeOf<T>.Name());
}

} // namespace Engine
