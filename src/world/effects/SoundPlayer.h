#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Engine {
class AudioClip;
}

namespace Framework {

// Plays a clip once, `Delay` seconds after its object appears.
class SoundPlayer : public Engine::Behaviour {
public:
    void DescribeFields(Engine::FieldList& fields) override;
    void Start() override;

    std::shared_ptr<Engine::AudioClip> Clip;
    float Delay = 0;
    float Volume = 1;

private:
    Engine::Routine PlayAfterDelay();
};

} // namespace Framework
