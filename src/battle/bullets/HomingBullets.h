#pragma once

#include "battle/bullets/Bullet.h"

namespace Client {

// A missile that leaves at an angle to the line to its target and swings in, ever faster. It ends at the first
// enemy that it touches, penetrating or not. When the target is lost it keeps its last line.
class HomingBullet : public Bullet {
public:
    enum class AngleDirection { CounterClockWise, ClockWise };

    // Degrees. The angle shrinks at every fixed step by `weaken` times the seconds flown.
    void InitAngle(AngleDirection direction, float angle, float weaken);
    // A negative angle is clockwise.
    void InitAngle(float angle, float weaken);
    void InitAngle(float angle) { InitAngle(angle, angle / 2); }
    void SetMoveDirection(Vector3 direction) { m_MoveDirection = Engine::Normalized(direction); }

    void Go(Role& shooter, int shootIndex, Vector3 direction, Role* target, float maxDistance) override;

protected:
    explicit HomingBullet(float angle) { InitAngle(angle); }
    void OnFixedUpdate() override;

private:
    Vector3 CalcDirection();
    void Steer();

    std::weak_ptr<Role> m_TargetNpc;
    // Toward the target, before the angle is applied.
    Vector3 m_MoveDirection;
    // The range that is left, and the seconds flown.
    float m_MaxDistance = 0;
    float m_StartTime = 0;
    AngleDirection m_AngleDir = AngleDirection::CounterClockWise;
    // Both without their sign.
    float m_InitAngle = 0;
    float m_AngleWeaken = 0;
    bool m_IsFlying = false;
};

class BulletFollow final : public HomingBullet {
public:
    static constexpr float DefaultAngle = 80;
    BulletFollow() : HomingBullet(DefaultAngle) {}
};

class BulletSkyFollow final : public HomingBullet {
public:
    static constexpr float DefaultAngle = 60;
    BulletSkyFollow() : HomingBullet(DefaultAngle) {}
    void SetAngle(AngleDirection direction, float angle, float weaken) { InitAngle(direction, angle, weaken); }
};

} // namespace Client
