#pragma once

#include "battle/bullets/Bullet.h"

namespace Client {

// A beam that hits once, at once: what its box touches or, without a box, everything along its line.
// It shows until its template's `AutoDestroy` or its skill removes it.
class BulletLaser final : public Bullet {
public:
    void Go(Role& shooter, int shootIndex, Vector3 direction, Role* target, float maxDistance) override;

private:
    RoleList CastRays(Vector3 direction) const;
};

} // namespace Client
