/*
 * Keeps one current action for a role, or none, and moves it from one to the next. Toggle leaves
 * the old action, enters the new one and starts it; LateUpdate then advances it, and a finished
 * move comes back through OnMoveCompleted to Idle. The helpers at the end are decisions that the
 * derived minds share.
 */
#include "battle/ai/AIComponent.h"

#include "battle/roles/Role.h"

namespace Client {

void AIComponent::Awake(LogicObject& owner)
{
    m_CurrentRole = &dynamic_cast<Role&>(owner);
}

void AIComponent::LateUpdate()
{
    if (m_CurrentAction)
        m_CurrentAction->OnUpdate();
}

bool AIComponent::CheckCurrentAction(ActionType type) const
{
    return m_CurrentAction && m_CurrentAction->GetActionType() == type;
}

GameAction* AIComponent::GetGameAction(ActionType type)
{
    switch (type) {
    case ActionType::Idle: return &m_Idle;
    case ActionType::Attack: return &m_Attack;
    case ActionType::Move: return &m_Move;
    case ActionType::Die: return &m_Die;
    case ActionType::Null: break;
    }
    return nullptr;
}

GameAction* AIComponent::Toggle(ActionType type, const GameActionData* data)
{
    GameAction* action = GetGameAction(type);
    if (action != m_CurrentAction) {
        if (m_CurrentAction)
            m_CurrentAction->OnLeave();
        // Set before OnEnter, so that whatever it calls already sees the new action as the current
        // one.
        m_CurrentAction = action;
        if (action)
            action->OnEnter(data);
    }
    // ActionType::Null gives a null action: the old one has been left and nothing starts.
    if (action)
        action->OnStart(data);
    return action;
}

void AIComponent::OnMoveCompleted(GameMoveAction&, Role& role)
{
    // Without this, a role that died while walking would be put back to Idle.
    if (role.IsDead())
        return;
    Toggle(ActionType::Idle);
    role.TestMoveOverlap();
}

bool AIComponent::IsFreeToDecide()
{
    return m_CurrentRole->IsLive() && !m_CurrentRole->TryShoot();
}

void AIComponent::ApproachTarget(bool isForceMove)
{
    Role& role = *m_CurrentRole;
    if (IsMoving() || !role.GetWeapon() || !role.CheckTargetValid() || role.CanAttack())
        return;
    role.AIMove(MoveType::TargetPos, role.CalcAttackPos(*role.GetWeapon(), role.AttackTarget()->Pos()), isForceMove);
}

bool AIComponent::StopForTarget()
{
    if (!m_CurrentRole->CanAttack())
        return false;
    Toggle(ActionType::Idle);
    return true;
}

bool AIComponent::StopForAnotherTarget()
{
    Role& role = *m_CurrentRole;
    Role* other = role.FindNewTarget(role.AttackTarget());
    // Tested before anything changes, so a failure leaves both the walk and the target as they
    // were.
    if (!role.CanAttack(role.GetWeapon(), other))
        return false;
    Toggle(ActionType::Idle);
    role.SelectNewTarget(other);
    return true;
}

} // namespace Client
