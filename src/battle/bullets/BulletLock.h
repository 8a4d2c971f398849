#pragma once

#include "battle/bullets/Bullet.h"

namespace Client {

// Flies to the centre of its target, past everything else. Unlike the other bullets' pictures, its own points up.
class BulletLock final : public Bullet {
public:
    enum class BULLET_STATUS { Stop, Start, Moving, Arrived };

    void Go(Role& shooter, int shootIndex, Vector3 direction, Role* target, float maxDistance) override;
    bool CheckStatus(BULLET_STATUS status) const { return m_Status == status; }

protected:
    void OnFixedUpdate() override;

private:
    void MoveTo(const std::shared_ptr<Role>& target);
    void MoveToDirection(float length);
    void TurnTo(Vector3 direction);
    void Arrive(const RoleList& hit);

    std::weak_ptr<Role> m_Target;
    // The range that is left.
    float m_MaxDistance = 0;
    Vector3 m_Direction;
    BULLET_STATUS m_Status = BULLET_STATUS::Stop;
};

} // namespace Client
