/*
 * Raises the error for using an empty or dead Ref.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

namespace Engine {

void ThrowDeadRef()
{
    throw std::logic_error("An object was used that is missing or has been destroyed");
}

} // namespace Engine
