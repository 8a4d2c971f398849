#pragma once

#include "battle/BattleField.h"
#include "battle/Entity.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Math.h"
#include "framework/schedule/ScheduleTask.h"

#include <memory>
#include <string>

namespace Client {

class ClientChallenge;
class GameManager;
class Map;
class Monster;
class Role;
class Stage;

// One fight on one map: the endless run of stages, or one challenge. It sends each stage's monsters in groups;
// the next group comes only when the last is dead.
class Battle : public Entity, public std::enable_shared_from_this<Battle> {
public:
    // From so many live monsters on, the rest of a group comes at the slow interval.
    static constexpr int MAX_MONCOUNT = 10;

    Battle(BattleField battleField, const std::string& mapName);
    void Exit() override;

    BattleField GetBattleField() const { return m_BattleField; }
    Stage* GetStage() const { return m_Stage.get(); }
    Map* GetMap() const { return m_Map; }
    // Null on the normal field.
    ClientChallenge* GetDungeon() const { return m_Dungeon; }
    void SetDungeon(ClientChallenge* dungeon) { m_Dungeon = dungeon; }

    void StartFight(int stageId);
    void RefreshMainPlayer(Vector3 pos);
    void OnBeginStage(std::shared_ptr<Stage> newStage);
    void OnEndStage(std::shared_ptr<Stage> stage);

    void DelayRefreshMonster(float delay);
    void ImmediateRefreshMonster();
    void RefreshMonster();
    // Null when the stage's list is used up.
    Monster* CreateStageMonster();
    // A random point at the left or right edge of the view.
    Vector3 GetMonsterRefreshPos() const;

private:
    void OnRemoveRole(const Role& role);
    bool IsAtGroupBoundary(int groupSize) const;
    // Shows the stage's dialogue, if any, and gives the seconds for which it holds up the fight.
    float StartDialogue(int stageId);

    int m_MonsterRefreshIndex = 0;
    std::shared_ptr<Stage> m_Stage;
    BattleField m_BattleField;
    // The player keeps its challenges for the whole run.
    ClientChallenge* m_Dungeon = nullptr;
    Framework::ScopedTask m_RefreshMonsterTimer;
    Engine::Ref<Map> m_Map;
    Engine::Connection m_RemoveRoleConnection;
};

} // namespace Client
