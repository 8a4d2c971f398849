#include "battle/ai/AIMainPlayerComponent.h"

#include "battle/GameManager.h"
#include "battle/roles/Role.h"
#include "framework/Global.h"
#include "framework/enums/BattleEnums.h"

namespace Client {

namespace {
// A roll from 0 to 99 above this, at a step of its walk, makes it look for something to shoot.
constexpr int LookAroundRoll = 50;
} // namespace

void AIMainPlayerComponent::Update()
{
    if (!IsFreeToDecide())
        return;
    Role& role = CurrentRole();
    if (role.CheckTargetValid()) {
        ApproachTarget(true);
        return;
    }

    const GameManager& game = GameManager::Instance();
    if (game.CheckFightMode(FightMode::Auto))
        role.SetAttackTarget(role.FindNewTarget(role.AttackTarget()));
    if (game.GetRoleCount(RoleCamp::MonsterCamp) > 0)
        Toggle(ActionType::Idle);
    else
        role.AIMove(MoveType::Direction, {1, 0, 0}, false);
}

void AIMainPlayerComponent::OnMoveStep(GameMoveAction&, Role& role)
{
    if (role.CheckState(RoleState::StopMove))
        Toggle(ActionType::Idle);
    else if (Global::RandomGreaterThan(LookAroundRoll) && !StopForTarget())
        StopForAnotherTarget();
}

} // namespace Client
