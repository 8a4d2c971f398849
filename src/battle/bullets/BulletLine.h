#pragma once

#include "battle/bullets/Bullet.h"
#include "engine/animation/Tween.h"

namespace Client {

// A straight shot at its skill's ease. The shots of a burst take turns in three lanes: middle, upper, lower.
class BulletLine final : public Bullet {
public:
    // A pooled object, and so its tween, outlasts the bullet.
    ~BulletLine() override { m_Tween.Kill(); }

    void Go(Role& shooter, int shootIndex, Vector3 direction, Role* target, float maxDistance) override;
    void Destroy() override;

private:
    Engine::Tween m_Tween;
};

} // namespace Client
