#pragma once

#include "engine/canvas/graphics/Image.h"

#include <functional>

namespace Client {

// A coin on the canvas that pops up, flips through its frames and then flies to a target in an arc.
class GoldEffect : public Engine::Behaviour {
public:
    // Gets the coin on its arrival, or null when it was destroyed on the way.
    using OkCallback = std::function<void(Engine::SceneObject*)>;

    // Run it on another object: the coin is hidden until the delay is over.
    Engine::Routine OnStartPlay(float delay, Vector3 targetPos, int curveSoomth, float moveSpeed, float jumpOffset,
                                float startScale, float endScale, OkCallback onOk);
    // Up by `offest` while it grows, down to below where it was, and back.
    Engine::Routine OnStartJump(float sliceTime1, float sliceTime2, float sliceTime3, float offest);
    Engine::Routine OnStartRotation();

    void Awake() override;
    void DescribeFields(Engine::FieldList& fields) override;

private:
    std::vector<std::shared_ptr<Engine::Sprite>> m_Sprites;
    float m_FrameInterval = 0.1f;
    Vector3 m_TargetPos{0};
    Engine::Ref<Engine::Image> m_Icon;
};

} // namespace Client
