#pragma once

#include "engine/core/math/Math.h"
#include "engine/scene/Component.h"

// Keeps the picture's proportions, with bars where the window has other ones.
class CameraAdjust : public Engine::Behaviour {
public:
    void Awake() override { Update(); }
    // A desktop window can change its size at any time.
    void Update() override;
    void DescribeFields(Engine::FieldList& fields) override;

    int TargetWidth = 1334;
    int TargetHeight = 750;

private:
    Vector2 m_FittedScreen{0};
};
