#pragma once

#include "engine/canvas/graphics/Text.h"

// Lists what is known of the device. Escape quits.
class ShowDeviceInfo : public Engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    void DescribeFields(Engine::FieldList& fields) override;

private:
    Engine::Ref<Engine::Text> messageText;
};
