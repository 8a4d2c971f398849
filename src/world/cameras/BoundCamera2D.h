#pragma once

#include "world/cameras/GameCamera.h"

namespace Engine {
class BoxCollider2D;
}

// Eases after its follower, and keeps the view inside a box. Without a follower it does nothing at all.
class BoundCamera2D : public GameCamera {
public:
    using GameCamera::ResetPosition;
    void ResetPosition(Vector3 pos) override;
    void SetFollower(Engine::Transform* follower, bool adjustPos) override;

    void DescribeFields(Engine::FieldList& fields) override;

    Vector2 Margin{0};    // how far behind it may be before it moves
    Vector2 Smoothing{1}; // share of the way a second
    Engine::Ref<Engine::BoxCollider2D> Bounds;
    Vector2 Offset{0}; // from the follower

protected:
    void OnUpdate(Vector3 pos) override;
};
