/*
 * Sends a pet after its target, looks for a new one when it has none, and lets it wander near its
 * master when the search finds nobody.
 */
#include "battle/ai/AIPetComponent.h"

#include "battle/roles/Pet.h"
#include "battle/roles/Player.h"

namespace Client {

namespace {
constexpr float WanderMinRadius = 3;
constexpr float WanderMaxRadius = 8;
// Degrees to either side of the way that the machine walks.
constexpr float WanderAngle = 100;
} // namespace

void AIPetComponent::Update()
{
    if (!IsFreeToDecide())
        return;
    Role& role = CurrentRole();
    if (role.CheckTargetValid()) {
        ApproachTarget(false);
        return;
    }
    role.SelectNewTarget(role.FindNewTarget(role.AttackTarget()));
    // Tested again because the search may just have found a target. A wander under way is left to
    // finish, or it would get a new end every frame.
    if (!role.CheckTargetValid() && !IsMoving())
        Wander();
}

void AIPetComponent::Wander()
{
    Pet* pet = CurrentRole().ToPet();
    const Player* master = pet ? pet->Master() : nullptr;
    // With no master, or a dead one, there is no centre to roam around, so no walk starts.
    if (!master || master->IsDead())
        return;
    pet->AIMove(MoveType::TargetPos,
                master->GetRoleRoundPos(WanderMinRadius, WanderMaxRadius, -WanderAngle, WanderAngle), false);
}

void AIPetComponent::OnMoveStep(GameMoveAction&, Role& role)
{
    if (role.CheckState(RoleState::StopMove))
        Toggle(ActionType::Idle);
    else if (!StopForTarget())
        StopForAnotherTarget();
}

} // namespace Client
