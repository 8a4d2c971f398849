#pragma once

#include "battle/LogicObject.h"
#include "battle/ai/GameAction.h"

namespace Client {

// A role's mind. It decides in the frame step, and its current action advances in the late step.
class AIComponent : public IComponent {
public:
    void Awake(LogicObject& owner) override;
    void Start() override { m_IsRunning = true; }
    void Update() override {}
    void LateUpdate() override;
    // The actions can still be toggled: a monster leaves the battle first and plays its death afterwards.
    void Destroy() override { m_CurrentAction = nullptr; }
    void Stop() final { m_IsRunning = false; }
    void Resume() final { m_IsRunning = true; }
    bool IsRunning() const final { return m_IsRunning; }

    Role& CurrentRole() const { return *m_CurrentRole; }
    GameAction* CurrentAction() const { return m_CurrentAction; }
    bool CheckCurrentAction(ActionType type) const;
    bool IsMoving() const { return CheckCurrentAction(ActionType::Move); }
    GameAction* GetGameAction(ActionType type);
    GameMoveAction& MoveAction() { return m_Move; }
    // Switches to the action, or starts it again when it is the current one.
    GameAction* Toggle(ActionType type, const GameActionData* data = nullptr);

    virtual void OnMoveStep(GameMoveAction& /*move*/, Role& /*role*/) {}
    virtual void OnMoveCompleted(GameMoveAction& move, Role& role);

protected:
    // Gives the weapon its frame. False when the role is dead or in the middle of a burst.
    bool IsFreeToDecide();
    // Sets out for a place to shoot from, unless it is on its way or in reach already.
    void ApproachTarget(bool isForceMove);
    // Each ends the walk, and gives true, when that role is in reach.
    bool StopForTarget();
    bool StopForAnotherTarget();

private:
    GameIdleAction m_Idle{*this};
    GameAttackAction m_Attack{*this};
    GameMoveAction m_Move{*this};
    GameDieAction m_Die{*this};
    GameAction* m_CurrentAction = nullptr;
    // The role owns its components.
    Role* m_CurrentRole = nullptr;
    bool m_IsRunning = false;
};

} // namespace Client
