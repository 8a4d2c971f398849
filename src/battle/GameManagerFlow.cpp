#include "battle/Battle.h"
#include "battle/GameManager.h"
#include "battle/Map.h"
#include "battle/Stage.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "framework/SoundManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/tables/battle/ChallengeReference.h"
#include "framework/tables/battle/StageReference.h"
#include "framework/texts/GameColor.h"
#include "framework/texts/GameText.h"
#include "platform/AnalyticsEvents.h"
#include "player/MainPlayer.h"
#include "player/progress/ClientChallenge.h"
#include "ui/hints/ScrollHintText.h"
#include "ui/screens/challenge/SheetDungeonHint.h"
#include "ui/screens/main/SheetMain.h"

namespace Client {

namespace {

constexpr const char* MusicBundle = "game_quorra/music.vbund";
// From winning a challenge to the screen that says so.
constexpr float VictoryPauseSeconds = 2;
constexpr float DefeatBannerSeconds = 4;
constexpr int LevelFinishedCode = 0;

std::string FieldName(BattleField field)
{
    return field == BattleField::Dungeon ? "Dungeon" : "Normal";
}

// Of two stages equally near, the earlier. The id itself when the table is empty.
int NearestStageId(int stageId)
{
    const int first = StageReference::MinId();
    const int last = StageReference::MaxId();
    const int wanted = std::max(first, std::min(stageId, last));
    for (int distance = 0; distance <= last - first; ++distance)
        for (const int id : {wanted - distance, wanted + distance})
            if (StageReference::GetReference(id))
                return id;
    return stageId;
}

// The last stage up to `stageId` whose row names the challenge as its guard; 0 for none.
int GuardStageId(int challengeId, int stageId)
{
    // Most stages name no challenge, with 0.
    if (challengeId <= 0)
        return 0;
    for (int id = std::min(stageId, StageReference::MaxId()); id >= StageReference::MinId(); --id)
        if (const StageReference* row = StageReference::GetReference(id); row && row->ChallengeId == challengeId)
            return id;
    return 0;
}

// Where a dungeon that cannot go on sends play on the normal field: never into the challenge's own stages, which the
// road passes only once it is won. Its row says where. The record holds a challenge for each row of the table, so
// without one the row is gone: the stage that guards it is then the last normal one before them, and without that
// the highest stage finished is known to lie on the road.
int DungeonLostStageId(const MainPlayer& player, const ClientChallenge* challenge)
{
    if (challenge)
        return challenge->ChallengeRef()->LoseReturnStageId;
    if (const int guard = GuardStageId(player.ChallengeId(), player.StageId()))
        return guard;
    return player.MaxStageId();
}

} // namespace

void GameManager::StartGame()
{
    MainPlayer& player = MainPlayer::Create();
    Framework::SoundManager::Instance().LoadBundleResource(MusicBundle);
    if (!player.Start())
        return;
    SheetMain::OpenSheet();
    ResumeSavedBattle();
}

void GameManager::ResumeSavedBattle()
{
    const MainPlayer& player = *MainPlayer::Instance();
    const int stageId = player.StageId();
    const bool wasInDungeon = player.GetBattleField() == BattleField::Dungeon;
    ClientChallenge* challenge = wasInDungeon ? player.FindChallenge(player.ChallengeId()) : nullptr;

    if (!wasInDungeon)
        CreateBattle(BattleField::Normal, stageId, nullptr);
    else if (challenge && challenge->IsCompleted())
        CreateBattle(BattleField::Normal, challenge->ChallengeRef()->WinReturnStageId, nullptr);
    else if (challenge && StageReference::GetReference(stageId))
        CreateBattle(BattleField::Dungeon, stageId, challenge);
    else
        CreateBattle(BattleField::Normal, DungeonLostStageId(player, challenge), nullptr);
}

void GameManager::CreateBattle(BattleField battleField, int stageId, ClientChallenge* dungeon)
{
    if (battleField != BattleField::Dungeon || !dungeon) {
        battleField = BattleField::Normal;
        dungeon = nullptr;
    }

    if (m_CurrentBattle) {
        Global::AnalyticsOutLevel(FieldName(m_CurrentBattle->GetBattleField()), LevelFinishedCode);
        m_CurrentBattle->Exit();
    }
    Global::AnalyticsStartLevel(FieldName(battleField));

    ClearCampRole(RoleCamp::MonsterCamp, true);
    ForeachRoleList(RoleCamp::PlayerCamp, [](Role& role) {
        role.Reset();
        role.ShowModel(false);
    });

    MainPlayer& player = *MainPlayer::Instance();
    player.SetBattleField(battleField);
    if (dungeon) {
        player.SetChallengeId(dungeon->Id());
        dungeon->Reset();
    }

    const auto battle =
        std::make_shared<Battle>(battleField, dungeon ? dungeon->ChallengeRef()->MapName : Map::NormalMapName);
    m_CurrentBattle = battle;
    // Or the scenery of every challenge ever entered would stay in memory.
    if (dungeon)
        Framework::ResourceManager::Instance().UnloadUnusedAssets();
    battle->SetDungeon(dungeon);
    battle->StartFight(NearestStageId(stageId));
}

void GameManager::CloseBattle()
{
    ClearRole(true);
    if (const auto battle = std::exchange(m_CurrentBattle, nullptr))
        battle->Exit();
}

void GameManager::CallStageBegin(Battle& battle, Stage& stage)
{
    Global::AnalyticsEvent(AnalyticsEventID::StartGame, std::to_string(stage.StageId()));
    onStageBegin(battle, stage);
}

void GameManager::CallStageEnd(Battle& battle, Stage& stage)
{
    onStageEnd(battle, stage);
    if (&battle != CurrentBattle())
        return;

    if (const ClientChallenge* dungeon = battle.GetDungeon()) {
        if (dungeon->IsCompleted())
            OfferWayOut(*dungeon);
        else
            ToggleNextStage();
        return;
    }
    // A challenge that is not won yet sends play back, round and round, until it is.
    const ClientChallenge* guard = MainPlayer::Instance()->FindChallenge(stage.ChallengeId());
    if (guard && !guard->IsCompleted())
        ToggleStage(guard->ChallengeRef()->LoseReturnStageId);
    else
        ToggleNextStage();
}

void GameManager::OfferWayOut(const ClientChallenge& wonChallenge)
{
    MainPlayer::Instance()->StopAI();
    const ChallengeReference* row = wonChallenge.ChallengeRef();
    SheetDungeonHint::OpenSheet(
        VictoryPauseSeconds,
        [row] {
            MainPlayer::Instance()->ResumeAI();
            Instance().CreateBattle(BattleField::Normal, row->WinReturnStageId, nullptr);
        },
        row);
}

bool GameManager::ToggleStage(int stargeId)
{
    const auto battle = m_CurrentBattle;
    auto stage = battle ? Stage::Create(stargeId) : nullptr;
    if (!stage)
        return false;
    battle->OnBeginStage(std::move(stage));
    return true;
}

bool GameManager::ToggleNextStage()
{
    return ToggleStage(Engine::SaturatingAdd(MainPlayer::Instance()->StageId(), 1));
}

bool GameManager::ReliveMainPlayer()
{
    MainPlayer* player = MainPlayer::Instance();
    if (!m_CurrentBattle || player->IsLive())
        return false;

    // Its pets may have won the challenge over its wreck; that can no longer be lost.
    if (ClientChallenge* dungeon = m_CurrentBattle->GetDungeon(); dungeon && !dungeon->IsCompleted()) {
        const int relives = dungeon->ReliveRemainCount();
        Framework::Log::ShowError("dungeon.ReliveRemainCount={0}", relives);
        if (relives <= 0) {
            const ChallengeReference& row = *dungeon->ChallengeRef();
            Framework::ScrollHintText::ShowText(GameColor::TextWaring, DefeatBannerSeconds,
                                                GameText::GetText(GameTextID::ChallengeFailure), row.BossName);
            CreateBattle(BattleField::Normal, row.LoseReturnStageId, nullptr);
            return false;
        }
        dungeon->SetReliveRemainCount(relives - 1);
    }
    player->StartRelive();
    return true;
}

} // namespace Client
