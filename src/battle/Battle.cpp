/*
 * Runs a battle as a sequence of stages on one map. Starting a fight places the machine and begins
 * a stage, which resets the monster index and schedules the first tick. Each tick tries to create
 * one monster and, unless a group is complete, schedules the next. After a complete group the
 * removal of its last monster schedules it instead. When a tick creates nothing and no monster is
 * left, the stage ends and the game manager is told. Exit has to come before the battle goes away,
 * as the timer and the signal both hold a bare pointer to it.
 */
#include "battle/Battle.h"

#include "battle/GameManager.h"
#include "battle/Map.h"
#include "battle/Stage.h"
#include "battle/ai/AIAssaultComponent.h"
#include "battle/ai/AIMonsterComponent.h"
#include "battle/roles/Monster.h"
#include "engine/Runtime.h"
#include "engine/core/math/Random.h"
#include "engine/core/text/Format.h"
#include "framework/Global.h"
#include "framework/schedule/ScheduleManager.h"
#include "framework/tables/battle/ChallengeReference.h"
#include "framework/tables/battle/DungeonReference.h"
#include "framework/tables/battle/RoleReference.h"
#include "framework/tables/battle/StageReference.h"
#include "framework/texts/GameText.h"
#include "player/MainPlayer.h"
#include "player/progress/ClientChallenge.h"
#include "ui/hints/ScrollHintText.h"
#include "ui/screens/main/SheetMain.h"
#include "world/cameras/GameCamera.h"
#include "world/models/RoleModel.h"

namespace Client {

namespace {
// The ring round the edge of the view that `GetMonsterRefreshPos` picks from.
constexpr float EdgeMinRadius = 0.5f;
constexpr float EdgeMaxRadius = 3.4f;
} // namespace

// An unknown map name falls back to the normal map. The map may still be null after that, which
// StartFight checks.
Battle::Battle(BattleField battleField, const std::string& mapName)
    : m_BattleField(battleField), m_Map(Map::Create(mapName))
{
    if (!m_Map && mapName != Map::NormalMapName)
        m_Map = Map::Create(Map::NormalMapName);
    m_RemoveRoleConnection =
        GameManager::Instance().onRemoveRole.Connect([this](GameManager&, Role& role) { OnRemoveRole(role); });
}

void Battle::Exit()
{
    // The signal and the timer go first, so that taking down the map and stage cannot call back
    // into this battle. The members are emptied before their objects are ended, so a second call
    // finds nothing to do.
    m_RemoveRoleConnection.Disconnect();
    m_RefreshMonsterTimer.Kill();
    if (Map* map = std::exchange(m_Map, nullptr))
        map->Destroy();
    if (const auto stage = std::exchange(m_Stage, nullptr))
        stage->Exit();
}

void Battle::StartFight(int stageId)
{
    auto stage = Stage::Create(stageId);
    // Both are checked before the camera or the machine is touched, so a failed start leaves them
    // as they were.
    if (!m_Map || !stage) {
        Engine::Application::Fail(GameText::Format(GameTextID::StageMissing, stageId));
        return;
    }
    const Vector3 pos = m_Map->GetPlayerRefreshPoint();
    if (GameCamera* camera = Global::GetCamera2D()) {
        // Until it appears, the machine still stands where the last battle left it.
        camera->SetFollower(nullptr, false);
        camera->ResetPosition(pos);
    }
    RefreshMainPlayer(pos);
    OnBeginStage(std::move(stage));
}

void Battle::RefreshMainPlayer(Vector3 pos)
{
    // The callback looks up the camera and the model when it runs and not when it is made, since
    // either may be absent by then.
    MainPlayer::Instance()->Refresh(pos, [] {
        GameCamera* camera = Global::GetCamera2D();
        const RoleModel* model = MainPlayer::Instance()->GetRoleModel();
        if (camera && model)
            camera->SetFollower(model->GetTransform(), true);
    });
}

void Battle::OnBeginStage(std::shared_ptr<Stage> newStage)
{
    MainPlayer& player = *MainPlayer::Instance();
    const int stageId = newStage->StageId();
    // The old stage has exited here but m_Stage still points to it, which tells the lines below
    // whether a stage came before. The first stage of a battle therefore earns no credit for a
    // finished one.
    if (m_Stage)
        m_Stage->Exit();
    if (m_BattleField == BattleField::Normal) {
        if (m_Stage) {
            player.ExecuteMission(MissionKind::KillStage, 1);
            player.GetUnlockFunction().Execute(UnlockMode::FinishStage, 1);
        }
        // With a best stage of 12, stage 13 brings its mission, while going back to stage 12 does
        // not.
        if (stageId > player.MaxStageId())
            player.AcceptMission(stageId);
    }
    player.SetStageId(stageId);
    if (GameCamera* camera = Global::GetCamera2D())
        camera->ResetPosition();

    // The parameter keeps its own share of the stage, so the stage outlives the calls below even
    // if a handler puts another in m_Stage.
    m_Stage = newStage;
    newStage->PlayMusic();
    GameManager::Instance().CallStageBegin(*this, *newStage);

    const float delay = StartDialogue(stageId);
    m_MonsterRefreshIndex = 0;
    DelayRefreshMonster(delay);
}

// Returns the seconds to hold back the first monster, or 0 without a dialogue. The machine's AI is
// paused for the same time, so both sides start together.
float Battle::StartDialogue(int stageId)
{
    const DungeonReference* dialogue = DungeonReference::FindDR(stageId);
    if (!dialogue)
        return 0;
    if (SheetMain* screen = SheetMain::GetSheet())
        screen->ShowDialog(dialogue);
    // Its pets may have cleared the last stage over the machine's wreck, which stays down.
    MainPlayer& player = *MainPlayer::Instance();
    if (player.IsLive())
        player.PlayAction(RoleAction::Idle);
    player.PauseAI(dialogue->GetDuration());
    return dialogue->GetDuration();
}

// Takes its own share of the stage, because a handler of the stage's end may replace m_Stage
// before Exit is called here. In a dungeon only completion is recorded, and the player's best
// stage stays as it is.
void Battle::OnEndStage(std::shared_ptr<Stage> stage)
{
    MainPlayer& player = *MainPlayer::Instance();
    const int stageId = stage->StageId();
    if (m_Dungeon) {
        if (stageId >= m_Dungeon->ChallengeRef()->GetLeaveStageId())
            m_Dungeon->SetComplete(true);
    } else {
        if (stageId >= player.MaxStageId() && stage->StageRef() && !stage->StageRef()->HintText.empty())
            Framework::ScrollHintText::ShowText(player.GetRankingList().GetMyself()->GetWorldRankText());
        player.SetMaxStageId(stageId);
    }
    GameManager::Instance().CallStageEnd(*this, *stage);
    stage->Exit();
}

void Battle::DelayRefreshMonster(float delay)
{
    m_RefreshMonsterTimer = Framework::ScheduleManager::Schedule([this] { RefreshMonster(); }, delay);
}

void Battle::ImmediateRefreshMonster()
{
    m_RefreshMonsterTimer.Complete();
}

void Battle::RefreshMonster()
{
    const StageReference* row = m_Stage ? m_Stage->StageRef() : nullptr;
    if (!row)
        return;
    // The end of a stage may bring a new battle.
    const auto self = shared_from_this();
    const GameManager& game = GameManager::Instance();
    // The monster is created before the count is taken, so a tick that brings one cannot end the
    // stage. Once the list is used up, the stage still waits for the last monster to go.
    if (!CreateStageMonster() && game.GetRoleCount(RoleCamp::MonsterCamp) == 0)
        OnEndStage(m_Stage);

    // At a boundary it is the last death of the group that brings the next tick.
    if (!IsAtGroupBoundary(row->GroupRefreshTimes)) {
        // A crowd only slows the ticks down; each of them still tries to create a monster.
        const bool isCrowded = game.GetRoleCount(RoleCamp::MonsterCamp) >= MAX_MONCOUNT;
        DelayRefreshMonster(isCrowded ? row->SlowRefreshInterval : row->FastRefreshInterval);
    }
}

Monster* Battle::CreateStageMonster()
{
    const StageReference* stageRow = m_Stage ? m_Stage->StageRef() : nullptr;
    const int monsterId = stageRow ? stageRow->GetMonsterId(m_MonsterRefreshIndex) : 0;
    const RoleReference* row = monsterId > 0 ? RoleReference::GetReference(monsterId) : nullptr;
    if (!row)
        return nullptr;

    // Moves on before the monster is made, so one whose model fails is skipped and not tried again
    // at the next tick.
    ++m_MonsterRefreshIndex;
    const Vector3 pos = m_Map->GetMonsterRefreshPoint();
    const auto monster = Monster::Create(*m_Stage, *row);
    monster->AddComponent<AIMonsterComponent>();
    if (monster->IsBoss())
        monster->AddComponent<AIAssaultComponent>();
    monster->CreateModel(row->ModelId, pos, "monster");
    if (monster->IsModelNull()) {
        // Nothing could hit it, so it would hold up the stage for good.
        GameManager::Instance().RemoveRole(*monster, true);
        return nullptr;
    }
    return monster.get();
}

void Battle::OnRemoveRole(const Role& role)
{
    const StageReference* row = m_Stage ? m_Stage->StageRef() : nullptr;
    // Only the monster that empties the camp may start the next group, so this relies on the
    // removed role having left the count already.
    if (!row || role.IsPlayerCamp() || GameManager::Instance().GetRoleCount(RoleCamp::MonsterCamp) > 0 ||
        !IsAtGroupBoundary(row->GroupRefreshTimes))
        return;
    const std::vector<float>& pause = row->RefreshGroupInterval;
    // Fewer than two values mean no pause; with {1, 3} the next group comes after 1 to 3 seconds.
    DelayRefreshMonster(pause.size() < 2 ? 0 : Engine::Random::Range(pause[0], pause[1]));
}

// A group size of 0 makes the whole list one group.
bool Battle::IsAtGroupBoundary(int groupSize) const
{
    // With groups of 4 the boundaries are at 0, 4 and 8. The test for 0 also keeps the remainder
    // from dividing by zero, and then only the index 0 is a boundary.
    return (groupSize == 0 ? m_MonsterRefreshIndex : m_MonsterRefreshIndex % groupSize) == 0;
}

// Needs both the camera and the map. The point is picked round the left or right edge of the view
// and clamped last, as the ring can reach beyond the map.
Vector3 Battle::GetMonsterRefreshPos() const
{
    const auto edge = Engine::Random::Range(0, 2) == 0 ? GameCameraPos::LeftMiddle : GameCameraPos::RightMiddle;
    const Vector3 centre = Global::GetCamera2D()->GetPos(edge);
    return m_Map->ClampBounds(Global::RandomCirclePos(centre, EdgeMinRadius, EdgeMaxRadius, 0, 360), true);
}

} // namespace Client
