#pragma once

#include "battle/ai/AIComponent.h"

namespace Client {

class ClientWeapon;

// A monster closes in and shoots, and now and then backs off, the more often the worse it is hurt.
// A healthy boss circles its target instead.
class AIMonsterComponent final : public AIComponent {
public:
    void Update() override;
    void OnMoveStep(GameMoveAction& move, Role& role) override;

    // To a point beyond its blind zone: ahead for a `dir` of 1, behind for -1.
    void Flee(float dir);
    void Flee(GameMoveAction& move, float dir);
    void MoveAttackPos(const ClientWeapon* weapon);
    void MoveAttackPos();

private:
    void ChooseMove();
    void CircleTarget();
    Vector3 PickFleePos(float dir) const;
    void Redirect(GameMoveAction& move, Vector3 pos);
};

} // namespace Client
