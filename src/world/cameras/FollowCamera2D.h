#pragma once

#include "world/cameras/GameCamera.h"

// Stands still while its follower is inside a box, and otherwise catches up at an even speed.
class FollowCamera2D : public GameCamera {
public:
    void ResetPosition(Vector3 pos) override;
    // One step of catching up, toward having the follower at the box's lower left corner.
    void ResetPosition() override;
    void SetFollower(Engine::Transform* follower, bool adjustPos) override;

    Vector3 GetMinMarginPos() const { return GetPos() + Vector3(MinMarginOffset, 0); }
    Vector3 GetMaxMarginPos() const { return GetPos() + Vector3(MaxMarginOffset, 0); }
    Vector3 GetMarginLeftBottom() const { return GetMinMarginPos(); }
    Vector3 GetMarginRightTop() const { return GetMaxMarginPos(); }
    Vector3 GetMarginLeftTop() const { return GetPos() + Vector3(MinMarginOffset.x, MaxMarginOffset.y, 0); }
    Vector3 GetMarginRightBottom() const { return GetPos() + Vector3(MaxMarginOffset.x, MinMarginOffset.y, 0); }

    void DescribeFields(Engine::FieldList& fields) override;

    // The corners of the box, from the camera.
    Vector2 MinMarginOffset{0};
    Vector2 MaxMarginOffset{0};
    Vector2 Smoothing{1}; // world units a second

protected:
    void OnUpdate(Vector3 pos) override;

private:
    // Outlines the box.
    void OnDrawGizmos() const;
    Vector3 StepTowardEnd(Vector3 pos) const;

    Vector2 m_CameraEndPos{0};
};
