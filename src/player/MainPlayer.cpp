/*
 * Runs the player's machine: its single instance, its death and revival, its pets, its gold and
 * its stage progress. Create must run before Instance gives anything but null. Refresh brings the
 * machine in and then its pets, and StartRelive plays the birth effect before Relive undoes what
 * OnDied showed. Changes of gold go through SetMoney, which tells the listeners.
 */
#include "player/MainPlayer.h"

#include "battle/Battle.h"
#include "battle/GameManager.h"
#include "battle/ai/AIMainPlayerComponent.h"
#include "battle/roles/Pet.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/core/text/Json.h"
#include "framework/Global.h"
#include "framework/enums/BattleEnums.h"
#include "framework/tables/battle/RoleReference.h"
#include "framework/texts/GameColor.h"
#include "framework/texts/GameText.h"
#include "player/items/ClientBody.h"
#include "player/items/ClientPet.h"
#include "player/progress/ClientHammer.h"
#include "ui/hints/ScrollHintText.h"
#include "ui/hints/TextManager.h"
#include "ui/screens/dialogs/SheetDead.h"
#include "ui/screens/main/SheetMain.h"
#include "world/cameras/GameCamera.h"

namespace Client {

namespace {

constexpr int MachineRoleId = 7;
// Seconds without a touch after which the machine fights by itself again.
constexpr double ManualTimeout = 10;
// More gold than this at once is worth a banner.
constexpr int GoldWithoutBanner = 100;
constexpr int StagesPerRankingsHint = 5;

Engine::RunLocal<std::shared_ptr<MainPlayer>> s_Instance;

void ShowWorldInMourning(bool isDead)
{
    if (GameCamera* camera = Global::GetCamera2D())
        camera->EnableColorGrading(isDead);
}

} // namespace

MainPlayer* MainPlayer::Instance()
{
    return s_Instance.Exists() ? s_Instance->get() : nullptr;
}

MainPlayer& MainPlayer::Create()
{
    if (!Instance()) {
        // The row is checked before anything is stored, so after the exception there is still no
        // player and a later call tries again.
        const RoleReference* row = RoleReference::GetReference(MachineRoleId);
        if (!row)
            throw Engine::DataError(Engine::Format("{0} lacks row {1}", RoleReference::FileName, MachineRoleId));
        *s_Instance = Make<MainPlayer>(row);
        Instance()->AddComponent<AIMainPlayerComponent>();
    }
    return *Instance();
}

MainPlayer::MainPlayer(const RoleReference* row) : Player(RoleCamp::PlayerCamp, row)
{
    // std::cref forwards to this object's own signal instead of a copy, so listeners that connect
    // later are reached too.
    m_UnlockFunction.onUnlockFunction.Connect(std::cref(onUnlockFunction)).Release();
    ShowWorldInMourning(false);
}

MainPlayer::~MainPlayer() = default;

void MainPlayer::Update()
{
    GameManager& game = GameManager::Instance();
    // The limit itself counts: with a ManualTick of 50, automatic fighting returns at 60. It is
    // set again on each update until the tick moves.
    if (Engine::Time::Now() - game.ManualTick >= ManualTimeout)
        game.SetFightMode(FightMode::Auto);
    if (m_CurHammer)
        m_CurHammer->Update();
    Player::Update();
}

void MainPlayer::Refresh(Vector3 pos, std::function<void()> onCompleted)
{
    // A role calls its entrance off when it goes, so the completion never outlives `this`.
    Player::Refresh(pos, [this, onCompleted = std::move(onCompleted)] {
        // The first model of a run is that of the role's row.
        if (m_GameBody)
            DisplayBody(m_GameBody->AppearanceId());
        // The pets are placed around the machine, so they wait for its entrance. The caller's
        // callback comes last, after their entrances have been started.
        BringInPets();
        if (onCompleted)
            onCompleted();
    });
}

void MainPlayer::BringInPets()
{
    // Must come first, because the loop goes through m_FightPets. A pet that already exists is
    // used again, and one that cannot be created is skipped.
    EnlistWornPets();
    for (const auto& item : m_FightPets)
        if (Pet* pet = item->GetPet() ? item->GetPet() : CreatePet(item.get()))
            pet->Refresh(GetRoleRoundPos(PetEntryMinRadius, PetEntryMaxRadius), {});
}

void MainPlayer::OnDied(ClientWeapon* weapon, Skill* skill, Role* enemy)
{
    Player::OnDied(weapon, skill, enemy);
    Framework::TextManager::ShowHintText(GameColor::TextError, true, GameText::GetText(GameTextID::Revive));
    ShowWorldInMourning(true);
    SheetDead::OpenSheet();
}

void MainPlayer::StartRelive()
{
    // Relive runs only when the birth effect completes; until then the death screen and the color
    // grading stay.
    PlayBirth(Pos(), [this] { Relive(); });
}

void MainPlayer::Relive()
{
    Player::Relive();
    PlayAction(RoleAction::Idle);
    ShowWorldInMourning(false);
    // A new battle revives the machine without the death screen, which would go on counting down.
    SheetDead::CloseSheet();
    ReliveAllPets();
}

void MainPlayer::ImmediateAI()
{
    Player::ImmediateAI();
    if (Battle* battle = GameManager::Instance().CurrentBattle())
        battle->ImmediateRefreshMonster();
}

void MainPlayer::StopAllAI()
{
    StopAI();
    for (const auto& item : m_FightPets)
        if (Pet* pet = item->GetPet())
            pet->StopAI();
}

void MainPlayer::ResumeAllAI()
{
    ResumeAI();
    for (const auto& item : m_FightPets)
        if (Pet* pet = item->GetPet())
            pet->ResumeAI();
}

void MainPlayer::SetMoney(int money)
{
    // The exchange stores the new amount before the signal goes out, so listeners already see it
    // and receive the difference: from 100 to 70 they get -30. An unchanged amount sends nothing.
    if (money != m_Money)
        onMoneyChanged(this, Engine::SaturatingSubtract(money, std::exchange(m_Money, money)));
}

void MainPlayer::AddMoney(int money)
{
    if (money <= 0)
        return;
    // Exactly 100 shows no banner, 101 does.
    if (money > GoldWithoutBanner)
        Framework::ScrollHintText::ShowText(GameColor::TextWaring, GameText::GetText(GameTextID::GetMoreGold));
    SetMoney(Engine::SaturatingAdd(m_Money, money));
}

void MainPlayer::ExpectMoney(int money)
{
    // A negative amount counts as 0, so it cannot lower the expectation.
    m_ExpectedMoney = Engine::SaturatingAdd(m_ExpectedMoney, std::max(money, 0));
}

void MainPlayer::AddExpectedMoney(int money)
{
    // The expectation stops at 0, yet the whole amount is paid out: with 50 expected and 80
    // arriving, 0 stay expected and 80 are added.
    m_ExpectedMoney = std::max(Engine::SaturatingSubtract(m_ExpectedMoney, money), 0);
    AddMoney(money);
}

bool MainPlayer::Shopping(int money)
{
    // A balance equal to the price is enough. On refusal the gold is untouched, so the caller must
    // hand over goods only on true.
    if (m_Money < money) {
        Framework::TextManager::ShowHintText(GameText::GetText(GameTextID::GoldNotEnough), true);
        return false;
    }
    SetMoney(Engine::SaturatingSubtract(m_Money, money));
    return true;
}

void MainPlayer::SetStageId(int stageId)
{
    m_StageId = stageId;
    // The hammer goes by the highest stage reached, so returning to an earlier stage does not
    // change it. When both rise, SetMaxStageId has to be called first.
    SetHammer(m_MaxStageId);
}

void MainPlayer::SetMaxStageId(int stageId)
{
    // The highest stage only rises; an equal or lower one also leaves the rankings hint as it is.
    if (stageId <= m_MaxStageId)
        return;
    m_MaxStageId = stageId;
    // With a step of 5 the hint is visible at 4, 9, 14 and so on, and the next higher stage hides
    // it again.
    if (SheetMain* sheet = SheetMain::GetSheet())
        sheet->RankingsArr()->SetVisible(m_MaxStageId % StagesPerRankingsHint == StagesPerRankingsHint - 1);
}

} // namespace Client
