#pragma once

#include "battle/ai/GameActionData.h"

namespace Client {

class AIComponent;

enum class ActionType { Null, Idle, Attack, Move, Die };

// What a role is doing. The data may be null; otherwise it is of the action's own kind.
class GameAction {
public:
    GameAction(AIComponent& parent, ActionType type) : m_Type(type), m_Parent(parent) {}
    GameAction(const GameAction&) = delete;
    GameAction& operator=(const GameAction&) = delete;
    virtual ~GameAction() = default;

    ActionType GetActionType() const { return m_Type; }
    AIComponent& Parent() const { return m_Parent; }

    virtual void OnEnter(const GameActionData* /*data*/) {}
    virtual void OnLeave() {}
    // After `OnEnter`, and alone whenever the action is asked for again.
    virtual void OnStart(const GameActionData* /*data*/) {}
    // Every late frame.
    virtual void OnUpdate() {}

protected:
    Role& GetRole() const;
    void Play(RoleAction action, const GameActionData* data) const;

private:
    ActionType m_Type;
    AIComponent& m_Parent;
};

class GameIdleAction final : public GameAction {
public:
    explicit GameIdleAction(AIComponent& parent) : GameAction(parent, ActionType::Idle) {}
    void OnEnter(const GameActionData* data) override;
};

class GameAttackAction final : public GameAction {
public:
    explicit GameAttackAction(AIComponent& parent) : GameAction(parent, ActionType::Attack) {}
    void OnStart(const GameActionData* data) override;
};

class GameDieAction final : public GameAction {
public:
    explicit GameDieAction(AIComponent& parent) : GameAction(parent, ActionType::Die) {}
    void OnEnter(const GameActionData* data) override;
};

// Carries the role along a straight way and reports every step to the AI.
class GameMoveAction final : public GameAction {
public:
    explicit GameMoveAction(AIComponent& parent) : GameAction(parent, ActionType::Move) {}

    void OnEnter(const GameActionData* data) override;
    void OnLeave() override { Stop(); }
    void OnStart(const GameActionData* data) override;
    void OnUpdate() override;

    void StartMove(MoveType moveType, Vector3 endPos, float speed);
    // Starts the way again from where the role stands; false when it is already there.
    bool Reset();
    // These two take effect at the next `Reset`.
    void SetSpeed(float speed) { m_Speed = speed; }
    void SetEndPos(MoveType moveType, Vector3 pos);
    // The action stays current, and the role in its walking animation.
    void Stop() { m_IsMoving = false; }

    bool IsMoving() const { return m_IsMoving; }
    bool IsOk() const { return m_Duration > 0; }
    float Distance() const { return glm::distance(m_StartPos, m_EndPos); }
    MoveType GetMoveType() const { return m_MoveType; }
    // A forced move is walked like any other.
    bool IsForceMove() const { return m_IsForceMove; }

private:
    float m_Speed = 0;
    // The end of the way, or the direction to walk in.
    Vector3 m_EndPos;
    Vector3 m_StartPos;
    MoveType m_MoveType = MoveType::Direction;
    bool m_IsMoving = false;
    bool m_IsForceMove = false;
    // Seconds spent on the way, and the seconds that it takes.
    float m_StartTime = 0;
    float m_Duration = 0;
};

} // namespace Client
