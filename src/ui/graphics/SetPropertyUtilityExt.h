/*
 * Compares before assigning, so that a caller can skip follow-up work when the value was already
 * equal.
 */
#pragma once

#include "engine/core/math/Color.h"

#include <utility>

// Assignments that tell whether they changed anything.
namespace Gui::SetPropertyUtilityExt {

template <class T>
bool SetStruct(T& current, T value)
{
    if (current == value)
        return false;
    current = std::move(value);
    return true;
}

template <class Pointer>
bool SetClass(Pointer& current, Pointer value)
{
    // The pointers themselves are compared: for raw or shared pointers, an equal object at another
    // address counts as a change.
    return SetStruct(current, std::move(value));
}

inline bool SetColor(Engine::Color32& current, Engine::Color32 value)
{
    return SetStruct(current, value);
}

} // namespace Gui::SetPropertyUtilityExt
