/*
 * Turns runtime type information into a bare class name, and keeps one process-wide map from such
 * names to component types.
 */
#include "engine/scene/ComponentType.h"

#include <cstdlib>
#include <map>

#include <cxxabi.h>

namespace Engine {

namespace {

std::map<std::string, const ComponentType*, std::less<>>& TypesByName()
{
    static std::map<std::string, const ComponentType*, std::less<>> types;
    return types;
}

} // namespace

std::string ClassName(const std::type_info& info)
{
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(info.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string_view name = readable ? readable.get() : info.name();
    // Without a colon rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    return std::string(name.substr(name.rfind(':') + 1));
}

void ComponentTypes::Add(const ComponentType& type)
{
    // Classes of the same name in different namespaces share a key; the one added last is found.
    TypesByName()[type.Name()] = &type;
}

const ComponentType* ComponentTypes::Find(std::string_view name)
{
    const auto found = TypesByName().find(name);
    return found == TypesByName().end() ? nullptr : found->second;
}

} // namespace Engine
