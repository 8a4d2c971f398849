/*
 * Turns the actions that the AI toggles into animation and movement. Idle, die and move play on
 * entry, whereas attack plays on every start, so a repeated request shows again. A move is set up
 * by StartMove, timed by Reset and advanced by OnUpdate, which places the role and then reports to
 * the parent AI. That report may stop, redirect or leave the move, so OnUpdate does nothing after
 * it.
 */
#include "battle/ai/GameAction.h"

#include "battle/ai/AIComponent.h"
#include "battle/roles/Role.h"
#include "engine/core/Time.h"
#include "framework/Log.h"
#include "world/models/RoleModel.h"

namespace Client {

Role& GameAction::GetRole() const
{
    return m_Parent.CurrentRole();
}

void GameAction::Play(RoleAction action, const GameActionData* data) const
{
    GetRole().PlayAnimation(action, data ? data->animName : std::string());
}

void GameIdleAction::OnEnter(const GameActionData* data)
{
    Play(RoleAction::Idle, data);
}

void GameAttackAction::OnStart(const GameActionData* data)
{
    if (const auto* attack = static_cast<const GameAttackActionData*>(data); attack && attack->isAim)
        GetRole().PlayAimAnimation(attack->shotPos, attack->aimPos);
    else
        Play(RoleAction::Attack, data);
}

void GameDieAction::OnEnter(const GameActionData* data)
{
    if (!GetRole().CheckAction(RoleAction::Die))
        Play(RoleAction::Die, data);
}

void GameMoveAction::OnEnter(const GameActionData* data)
{
    if (!GetRole().CheckAction(RoleAction::Move))
        Play(RoleAction::Move, data);
}

void GameMoveAction::OnStart(const GameActionData* data)
{
    const auto* move = static_cast<const GameMoveActionData*>(data);
    if (!move)
        return;
    if (!GetRole().CheckAction(RoleAction::Move))
        Framework::Log::ShowError("ERROR: NO MOVE ANIMATION[{0}]", move->animName);
    m_IsForceMove = move->forceMove;
    StartMove(move->moveType, move->endPos, move->speed);
}

void GameMoveAction::StartMove(MoveType moveType, Vector3 endPos, float speed)
{
    SetEndPos(moveType, endPos);
    SetSpeed(speed);
    // Comes after the end and the speed, since the duration is worked out from both.
    Reset();
    m_IsMoving = true;
    if (moveType == MoveType::TargetPos)
        GetRole().SetLookAt(endPos);
    else if (RoleModel* model = GetRole().GetRoleModel())
        model->SetFaceDirection(endPos);
}

bool GameMoveAction::Reset()
{
    m_StartTime = 0;
    m_StartPos = GetRole().Pos();
    const float distance = Distance();
    // A way of 10 units at speed 4 takes 2.5 seconds. With no distance the 0 makes OnUpdate
    // complete the move before it could divide by the duration.
    m_Duration = distance > 0 ? distance / m_Speed : 0;
    return IsOk();
}

void GameMoveAction::SetEndPos(MoveType moveType, Vector3 pos)
{
    m_MoveType = moveType;
    m_EndPos = pos;
}

void GameMoveAction::OnUpdate()
{
    if (!m_IsMoving)
        return;
    Role& role = GetRole();
    const float deltaTime = Engine::Time::DeltaTime();
    if (m_MoveType == MoveType::Direction) {
        // Direction {1, 0, 0} at speed 3 over 0.02 seconds moves the role 0.06 to the right. No
        // duration applies, so it walks until something stops it.
        role.SetPos(role.Pos() + m_EndPos * (deltaTime * m_Speed));
        Parent().OnMoveStep(*this, role);
    } else if (role.IsValid() && m_StartTime < m_Duration) {
        m_StartTime += deltaTime;
        role.SetPos(Engine::Lerp(m_StartPos, m_EndPos, m_StartTime / m_Duration));
        Parent().OnMoveStep(*this, role);
    } else {
        // Cleared before the callback, so a walk that the callback starts is not switched off
        // again.
        m_IsMoving = false;
        Parent().OnMoveCompleted(*this, role);
    }
}

} // namespace Client
