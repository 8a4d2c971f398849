#pragma once

#include "battle/bullets/Bullet.h"

namespace Client {

// A bullet on a circle that widens round the fire point, whichever way the shooter faces.
class SpreadingBullet : public Bullet {
public:
    void Go(Role& shooter, int shootIndex, Vector3 direction, Role* target, float maxDistance) override;

protected:
    void OnUpdate() override;
    // Its place on the circle when that has grown to this share of its full size.
    virtual float Radian(float growth) const = 0;

private:
    float m_MaxRadius = 0;
    float m_GrowRadius = 0;
    Vector3 m_StartPos;
};

// Sweeps from the left over the top to the right.
class BulletFan final : public SpreadingBullet {
protected:
    float Radian(float growth) const override;
};

// One of a ring; `shootIndex` is its place, counted anticlockwise from the right.
class BulletRound final : public SpreadingBullet {
public:
    void Go(Role& shooter, int shootIndex, Vector3 direction, Role* target, float maxDistance) override;

protected:
    float Radian(float /*growth*/) const override { return m_GrowRadian; }

private:
    float m_GrowRadian = 0;
};

} // namespace Client
