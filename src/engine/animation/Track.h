#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/math/Math.h"
#include "engine/core/text/Json.h"

#include <memory>
#include <vector>

namespace Engine {

// One or two numbers over the course of an animation, written as a list of `[time, value..., ease]` keys.
// A single number stands for both. Copies share their keys.
class Track {
public:
    static Track FromJson(const Json& keys);

    bool IsEmpty() const { return !m_Keys; }
    // `time` runs from 0 to 1. Before the first key and after the last, their values hold.
    Vector2 Sample(float time) const;
    // The value of the last key that has been reached.
    float SampleStepped(float time) const;

private:
    struct Key {
        float time = 0;
        Vector2 value{0};
        Ease ease = Ease::InOutSine; // of the way to this key
    };

    // The first key after `time`.
    std::vector<Key>::const_iterator Next(float time) const;

    std::shared_ptr<const std::vector<Key>> m_Keys;
};

} // namespace Engine
