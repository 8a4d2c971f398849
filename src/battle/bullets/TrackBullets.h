#pragma once

#include "battle/MoveTask.h"
#include "battle/bullets/Bullet.h"

namespace Client {

// A bullet that rides along a straight track at an even pace and ends with it.
class TrackBullet : public Bullet {
public:
    void Go(Role& shooter, int shootIndex, Vector3 direction, Role* target, float maxDistance) override;
    // Leaves it hanging where it is.
    void CloseMoveTask();

protected:
    void OnUpdate() override;
    // Where the bullet is when the track has come to that point.
    virtual Vector3 Place(Vector3 trackPoint, float /*seconds*/) { return trackPoint; }

private:
    std::optional<MoveTask> m_MoveTask;
};

// Flies on the track itself.
class BulletTriangle final : public TrackBullet {};

// Winds round the track, ever wider up to its skill's radius.
class BulletHelix final : public TrackBullet {
protected:
    Vector3 Place(Vector3 trackPoint, float seconds) override;

private:
    float m_GrowRadius = 0;
};

// One of a ring, which either flies as it is or turns round its travelling centre.
class BulletCircle final : public TrackBullet {
public:
    // `radian` is the angle between two neighbours, and `shootIndex` this one's place in the ring.
    void Go(float radian, Role& shooter, int shootIndex, Vector3 direction, Role* target, float maxDistance);
    using TrackBullet::Go;

protected:
    Vector3 Place(Vector3 trackPoint, float seconds) override;

private:
    float m_Radian = 0;
};

} // namespace Client
