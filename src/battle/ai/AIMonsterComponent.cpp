/*
 * Chooses a monster's moves by dice. In a free frame Update lets ChooseMove start a walk, unless
 * the role is in its attack, and then looks for a target if it has none. During a walk OnMoveStep
 * is called back at each step and may stop, switch target or change course. New walks go through
 * the role's AIMove, whereas Redirect bends the one under way.
 */
#include "battle/ai/AIMonsterComponent.h"

#include "battle/roles/Role.h"
#include "framework/Global.h"

namespace Client {

namespace {

// Shares of the maximum hit points.
constexpr float BossCirclesAbove = 0.7f;
constexpr float HurtBelow = 0.5f;

// Each happens when a roll from 0 to 99 is above it. These are rolled every frame...
constexpr int CircleRoll = 90;
// Rolls of 96 to 99 pass, 4 in 100; for the hurt, 86 to 99 pass, 14 in 100.
constexpr int FleeRoll = 95;
constexpr int HurtFleeRoll = 85;
constexpr int BossFleeRoll = 96;
constexpr int HurtBossFleeRoll = 90;
// ...and these at every step of a walk.
constexpr int StopToShootRoll = 40;
constexpr int BossStopToShootRoll = 50;
constexpr int ChangeCourseRoll = 90;
constexpr int TurnTailRoll = 50;

// The widths of the rings that it makes for, in world units.
constexpr float CircleWidth = 2;
constexpr float FleeWidth = 6;

constexpr float Backward = -1;

} // namespace

void AIMonsterComponent::Update()
{
    if (!IsFreeToDecide())
        return;
    Role& role = CurrentRole();
    if (!role.CheckAction(RoleAction::Attack))
        ChooseMove();
    if (!role.CheckTargetValid())
        role.SelectNewTarget(role.FindNewTarget(role.AttackTarget()));
}

void AIMonsterComponent::ChooseMove()
{
    const Role& role = CurrentRole();
    const float hpRate = role.GetHpRate();
    const bool isEngagedBoss = role.IsBoss() && role.CheckTargetValid();
    // An engaged boss at 0.8 of its hit points circles; at exactly 0.7 it already flees by the
    // boss rolls. A boss without a valid target uses the common rolls, whatever its health.
    if (isEngagedBoss && hpRate > BossCirclesAbove) {
        if (Global::RandomGreaterThan(CircleRoll)) {
            CircleTarget();
            return;
        }
    } else {
        const bool isHurt = hpRate < HurtBelow;
        const int bossRoll = isHurt ? HurtBossFleeRoll : BossFleeRoll;
        const int commonRoll = isHurt ? HurtFleeRoll : FleeRoll;
        if (Global::RandomGreaterThan(isEngagedBoss ? bossRoll : commonRoll)) {
            Flee(Backward);
            return;
        }
    }
    if (!IsMoving() && !role.CanAttack())
        MoveAttackPos();
}

void AIMonsterComponent::CircleTarget()
{
    Role& role = CurrentRole();
    // ChooseMove returns after this call, so a boss this close to its target sets out on no new
    // walk in that frame.
    if (role.ToTargetDistance() <= role.BlindZone())
        return;
    const Role& target = *role.AttackTarget();
    // The larger blind zone is the inner edge, which keeps the point outside both: with zones of 3
    // and 5, the ring runs from 5 to 7.
    const float radius = std::max(role.BlindZone(), target.BlindZone());
    role.AIMove(MoveType::TargetPos, target.GetRoleRoundPos(radius, radius + CircleWidth, role.GetFaceDirection()),
                false);
}

void AIMonsterComponent::OnMoveStep(GameMoveAction& move, Role& role)
{
    if (role.CheckState(RoleState::StopMove)) {
        move.Stop();
    } else if (role.CanAttack()) {
        // A common monster stops on 41 to 99, 59 in 100, and a boss on 51 to 99, 49 in 100.
        // Otherwise it walks on with its target in reach.
        if (Global::RandomGreaterThan(role.IsBoss() ? BossStopToShootRoll : StopToShootRoll))
            Toggle(ActionType::Idle);
    } else if (!Global::RandomGreaterThan(ChangeCourseRoll)) {
        // Taken on rolls of 0 to 90, so about nine steps in ten look for another target and the
        // rest may change course.
        StopForAnotherTarget();
    } else if (role.IsLive()) {
        if (Global::RandomGreaterThan(TurnTailRoll))
            Flee(move, Backward);
        else if (role.GetWeapon() && role.CheckTargetValid())
            Redirect(move, role.CalcAttackPos(*role.GetWeapon(), role.AttackTarget()->Pos()));
    }
}

Vector3 AIMonsterComponent::PickFleePos(float dir) const
{
    const Role& role = CurrentRole();
    return role.GetRoleRoundPos(role.BlindZone(), role.BlindZone() + FleeWidth, role.GetFaceDirection() * dir);
}

void AIMonsterComponent::Flee(float dir)
{
    CurrentRole().AIMove(MoveType::TargetPos, PickFleePos(dir), false);
}

void AIMonsterComponent::Flee(GameMoveAction& move, float dir)
{
    Redirect(move, PickFleePos(dir));
}

void AIMonsterComponent::Redirect(GameMoveAction& move, Vector3 pos)
{
    move.SetEndPos(MoveType::TargetPos, pos);
    // Reset gives false when the role already stands on the point, which leaves no direction to
    // look in. A walk under way then completes at its next update.
    if (move.Reset())
        CurrentRole().SetLookAt(pos);
}

void AIMonsterComponent::MoveAttackPos(const ClientWeapon* weapon)
{
    if (Role& role = CurrentRole(); role.CheckTargetValid())
        role.AIMoveAttack(weapon, role.AttackTarget()->Pos());
}

void AIMonsterComponent::MoveAttackPos()
{
    MoveAttackPos(CurrentRole().GetWeapon());
}

} // namespace Client
