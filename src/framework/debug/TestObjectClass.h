#pragma once

#include "engine/core/text/Format.h"

#include <string>

namespace Framework {

// A plain record to try pools and logging with.
struct TestObjectClass {
    std::string name;
    int value1 = 0;
    float value2 = 0;

    std::string ToString() const { return Engine::Format("name={0} value1={1} = value2={2}", name, value1, value2); }
};

} // namespace Framework
