#pragma once

#include "battle/BattleField.h"
#include "battle/roles/RoleEnums.h"
#include "engine/core/Event.h"
#include "engine/core/math/Math.h"
#include "framework/Singleton.h"
#include "framework/schedule/ScheduleTask.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace Client {

class Battle;
class ClientChallenge;
class Map;
class Stage;
enum class FightMode;
enum class GameLanguage;

// The game's controller: who is fighting, in which battle and mode, and which stage comes next.
class GameManager : public Framework::Singleton<GameManager> {
public:
    using RolePredicate = std::function<bool(Role&)>;
    using RoleCallback = std::function<void(Role&)>;

    GameManager();

    // The registry. Each camp keeps the order in which its roles were made.
    void AddRole(Role& role);
    void RemoveRole(Role& role, bool destroy);
    // Unlike `RemoveRole`, these tell neither the roles nor `onRemoveRole`.
    void ClearCampRole(RoleCamp camp, bool destroy);
    void ClearRole(bool destroy);

    // Copy the list before a loop that may kill or create roles.
    const RoleList& GetRoles(RoleCamp camp) const { return m_RoleList.at(static_cast<std::size_t>(camp)); }
    int GetRoleCount(RoleCamp camp) const { return static_cast<int>(GetRoles(camp).size()); }
    int GetRoleIndex(RoleCamp camp, std::uint32_t uniqueId) const;
    int FindRoleIndex(RoleCamp camp, const RolePredicate& predicate) const;
    Role* GetRole(RoleCamp camp, int index) const;
    Role* FindRole(RoleCamp camp, std::uint32_t uniqueId) const;
    Role* FindRole(RoleCamp camp, const RolePredicate& predicate) const;
    Role* FindRole(std::uint32_t uniqueId) const;
    void ForeachRoleList(RoleCamp camp, const RoleCallback& callback) const;
    void ForeachRoleList(const RoleCallback& callback) const;

    // Searches in the battle plane. Of two roles equally near, the older wins.
    Role* FindNearRole(RoleCamp camp, Vector2 focusPos, const RolePredicate& predicate) const;
    Role* FindNearRole(RoleCamp camp, Vector3 focusPos) const;
    // The nearest in front of `focusRole`, else the nearest in its sight, else the nearest anywhere.
    Role* FindNewTarget(RoleCamp camp, const Role& focusRole, const Role* ignoreNpc) const;
    RoleList FindRoles(RoleCamp camp, Vector3 focusPos, float radius) const;
    RoleList FindInFaceHorizonRole(RoleCamp camp, const Role& focusRole) const;
    RoleList FindInHorizonRole(RoleCamp camp, const Role& focusRole) const;

    // All null before the first battle.
    Battle* CurrentBattle() const { return m_CurrentBattle.get(); }
    Map* CurrentMap() const;
    Stage* CurrentStage() const;

    void SetFightMode(FightMode mode);
    FightMode GetFightMode() const { return m_FightMode; }
    bool CheckFightMode(FightMode mode) const { return m_FightMode == mode; }

    // Follows the device's language at every read.
    GameLanguage Language() const;
    bool IsChineseLanguage() const;

    // Slow motion until `duration` seconds of game time after the last call.
    void SlowGame(float duration);

    // The way from one fight to the next: GameManagerFlow.cpp.
    void StartGame();
    void CreateBattle(BattleField battleField, int stageId, ClientChallenge* dungeon);
    void CloseBattle();
    void CallStageBegin(Battle& battle, Stage& stage);
    void CallStageEnd(Battle& battle, Stage& stage);
    // False, and nothing changes, when there is no such stage.
    bool ToggleStage(int stargeId);
    bool ToggleNextStage();
    // False when there was nothing to revive, or when a challenge had no relive left and is lost.
    bool ReliveMainPlayer();

    Engine::Event<FightMode> onFightModeChanged;
    Engine::Event<GameManager&, Role&> onRemoveRole;
    Engine::Event<Battle&, Stage&> onStageBegin;
    Engine::Event<Battle&, Stage&> onStageEnd;

    // Game time of the last manual input or change of mode.
    double ManualTick;

private:
    RoleList& Roles(RoleCamp camp) { return m_RoleList.at(static_cast<std::size_t>(camp)); }
    void ResumeSavedBattle();
    void OfferWayOut(const ClientChallenge& wonChallenge);

    std::array<RoleList, static_cast<std::size_t>(RoleCamp::MaxValue)> m_RoleList;
    std::shared_ptr<Battle> m_CurrentBattle;
    FightMode m_FightMode;
    Framework::ScopedTask m_SlowTask;
};

} // namespace Client
