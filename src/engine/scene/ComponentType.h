#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

enum class FrameCallback { Fixed, Update, Late, Gui };

// Without its namespace.
std::string ClassName(const std::type_info& info);

struct ComponentType {
    const std::type_info& info;
    std::unique_ptr<Component> (*create)();
    bool isBehaviour;
    std::array<bool, 4> overrides; // by FrameCallback

    std::string Name() const { return ClassName(info); }
};

// A member that is inherited unchanged has the type of a member of Behaviour; a private override has none.
template <class Member>
concept BehaviourDefault = std::same_as<Member, void (Behaviour::*)()>;

template <std::derived_from<Component> T>
inline const ComponentType ComponentTypeOf{
    typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }, std::derived_from<T, Behaviour>,
    {!requires {requires BehaviourDefault<decltype(&T::FixedUpdate)>;
} // namespace Engine
, !requires { requires BehaviourDefault<decltype(&T::Update)>; }, !requires {
    requires BehaviourDefault<decltype(&T::LateUpdate)>;
}, !requires { requires BehaviourDefault<decltype(&T::OnGui)>; },
}
}
;

// The component types that templates may name, by class name. The list lasts for the process.
namespace ComponentTypes {

void Add(const ComponentType& type);
const ComponentType* Find(std::string_view name);

template <class... Types>
void Register()
{
    (Add(ComponentTypeOf<Types>), ...);
}

} // namespace ComponentTypes

} // namespace Engine
