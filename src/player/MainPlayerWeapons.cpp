/*
 * Handles the player's shooting: what a shot deals, what it costs in ammunition, which weapon kind
 * is selected and how hammer blows land. A shot passes `CheckShoot`, which lets triggers act on
 * the cost and then takes it from the stock; when the stock falls short in auto mode, the player
 * goes back to the N kind. Ammunition can arrive in two steps, first as an expected amount and
 * later in the real stock, and both steps need the same gain. Attack totals join the weapon's
 * values with those of the hole group.
 */
#include "player/MainPlayer.h"

#include "battle/GameManager.h"
#include "battle/Stage.h"
#include "battle/skills/Skill.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "framework/Global.h"
#include "framework/enums/BattleEnums.h"
#include "framework/tables/battle/AudioReference.h"
#include "framework/tables/rules/HammerReference.h"
#include "framework/texts/GameColor.h"
#include "framework/texts/GameText.h"
#include "player/items/ClientWeapon.h"
#include "player/progress/ClientHammer.h"
#include "player/progress/LevelData.h"
#include "ui/GuiCanvas.h"
#include "ui/hints/ScrollHintText.h"
#include "ui/hints/TextManager.h"
#include "world/bars/SpriteHammer.h"
#include "world/models/RoleModel.h"

namespace Client {

namespace {

constexpr float FallBackBannerSeconds = 4;
// At this stability every shot deals its full damage; each point below it may cost a percent.
constexpr float FullStability = 100;

// Runs when the explosion goes off, not at the click, so the player and hammer are looked up
// afresh. If either is gone by then, there is no blow; a hammer swapped in meanwhile strikes with
// its own damage and radius.
void LandHammerBlow(Vector3 point)
{
    MainPlayer* player = MainPlayer::Instance();
    const ClientHammer* hammer = player ? player->CurrentHammer() : nullptr;
    if (!hammer)
        return;
    AudioReference::PlaySound(AudioKind::Click);
    const int damage = hammer->GetDamagePoint();
    const float radius = hammer->HammerRef()->HitRadius;
    for (const auto& monster : GameManager::Instance().FindRoles(RoleCamp::MonsterCamp, point, radius))
        monster->SettleDamage(damage, player);
}

} // namespace

float MainPlayer::GetPropertyTotalValue(PropertyKind kind) const
{
    return Player::GetPropertyTotalValue(kind) + m_HoleGroup.GetPropertyTotalValue(kind);
}

// The force may come from the weapon itself or from the hole group, which is asked about the
// weapon's kind. No weapon means no force.
bool MainPlayer::CheckWeaponForce(const ClientWeapon* weapon, PassiveWeaponForce force) const
{
    return weapon && (weapon->CheckWeaponForce(weapon->GetWeaponKind(), force) ||
                      m_HoleGroup.CheckWeaponForce(weapon->GetWeaponKind(), force));
}

// The base class must raise the level first, because the mission is told the level reached, not
// the number of levels gained.
void MainPlayer::AddAttackLevel(int levels)
{
    Player::AddAttackLevel(levels);
    ExecuteMission(MissionKind::UpgradeAttack, LevelAttack().Level());
}

// Not usable as a preview: each call with a weapon also books its result on the current stage.
int MainPlayer::OnCalcAttackPoint(ClientWeapon* weapon, Skill* skill)
{
    if (!weapon)
        return 0;
    const auto total = [&](PropertyKind kind) {
        return weapon->GetPropertyTotalValue(kind) + m_HoleGroup.GetPropertyTotalValue(kind);
    };
    // The 1 joins the weapon's value before the hole group's share is added. In floats, regrouping
    // the sum can change the last digits.
    const auto factor = [&](PropertyKind kind) {
        return (weapon->GetPropertyTotalValue(kind) + 1) + m_HoleGroup.GetPropertyTotalValue(kind);
    };

    const float base = weapon->GetAttackBasePoint() + m_HoleGroup.GetAttackBasePoint();
    const PropertyKind kindDamage = weapon->WeaponKindToPropertyKind();
    const float kindFactor = kindDamage == PropertyKind::Null ? 1 : total(kindDamage) + 1;
    // Stability 80 loses between 0 and 20 percent. With base 100, power 0.5, kind factor 1.2,
    // weapon damage factor 1.1, last damage factor 1 and a loss of 15, the force is 100 * 1.5 *
    // 1.2 * 1.1 * 0.85 = 168.3 before it becomes an int.
    const float lostPercent = Engine::Random::Range(0.f, FullStability - total(PropertyKind::Stability));
    const int force =
        Engine::ToInt(base * (LevelAttack().GetPower() + 1) * kindFactor * factor(PropertyKind::WeaponDamage) *
                      factor(PropertyKind::LastDamage) * (1 - lostPercent / 100));

    const int point = skill ? skill->CalcDamage(force) : force;
    AddAttackPoint(point);
    return point;
}

void MainPlayer::AddAttackPoint(int point)
{
    if (Stage* stage = GameManager::Instance().CurrentStage()) {
        stage->AddAttackPoint(point);
        onPlayerAttackChanged(stage);
    }
}

int MainPlayer::CalcMainWeaponDPS() const
{
    constexpr double NominalDamage = 1000;
    const Stage* stage = GameManager::Instance().CurrentStage();
    const double seconds = stage ? Engine::Time::Now() - stage->TickStartTime() : 0;
    return Engine::ToInt(NominalDamage / std::max(seconds, 1.0));
}

// The pointer leads into `m_Bullets`, so it must not be kept across a change of that vector's
// size.
ClientBullet* MainPlayer::GetBulletData(int index)
{
    return index >= 0 && index < std::ssize(m_Bullets) ? &m_Bullets[index] : nullptr;
}

void MainPlayer::SetBulletValue(ClientBullet* stock, int value)
{
    if (!stock)
        return;
    stock->SetCurValue(value);
    onBulletValueChanged(stock);
}

// Both steps at once. If the trigger turns 50 into 60, the expected amount goes up and down by 60,
// the stock gains 60 and the hint says 50.
void MainPlayer::AddBulletValue(WeaponKind kind, int value)
{
    AddExpectedBullets(kind, value, ExpectBullets(kind, value));
}

// Announces ammunition that is still on its way. The caller must keep the result and hand it to
// `AddExpectedBullets` as `gain`, or the expected amount will not return to where it was.
int MainPlayer::ExpectBullets(WeaponKind kind, int value)
{
    int* expected = FindExpectedBullets(kind);
    if (!expected)
        return 0;
    GameTriggerArgs args{.GetBulletCount = value, .BulletKind = kind};
    ExecuteTrigger(TriggerKind::ObtainBullet, args);
    *expected = Engine::SaturatingAdd(*expected, args.GetBulletCount);
    return args.GetBulletCount;
}

void MainPlayer::AddExpectedBullets(WeaponKind kind, int value, int gain)
{
    ClientBullet* stock = FindBulletData(kind);
    int* expected = FindExpectedBullets(kind);
    if (!stock || !expected)
        return;
    *expected = Engine::SaturatingSubtract(*expected, gain);
    // The amount before the passive skills acted.
    Framework::TextManager::ShowHintText(GameColor::TextGetItem, false, GameText::GetText(GameTextID::GetGoods_Color),
                                         value, GameText::GetWeaponKindText(kind));
    SetBulletValue(stock, Engine::SaturatingAdd(stock->CurValue(), gain));
}

// Kinds count from 1 and the vector from 0, so kind 3 is at index 2.
int* MainPlayer::FindExpectedBullets(WeaponKind kind)
{
    const int index = static_cast<int>(kind) - 1;
    return FindBulletData(kind) && index < std::ssize(m_ExpectedBullets) ? &m_ExpectedBullets[index] : nullptr;
}

std::vector<ClientBullet> MainPlayer::ExpectedBullets() const
{
    auto stocks = m_Bullets;
    for (std::size_t index = 0; index < stocks.size() && index < m_ExpectedBullets.size(); ++index)
        stocks[index].SetCurValue(Engine::SaturatingAdd(stocks[index].CurValue(), m_ExpectedBullets[index]));
    return stocks;
}

// Takes the cost as well as checking it. A stock of 5 pays a cost of 3 and keeps 2; the next such
// shot is refused and the 2 stay. Only the selected kind can pay, and a cost of 0 passes whatever
// the stock holds.
bool MainPlayer::CheckBullet(WeaponKind kind, int cost)
{
    ClientBullet* stock = kind == m_CurrentWeaponKind ? FindBulletData(kind) : nullptr;
    if (!stock || (cost != 0 && stock->CurValue() < cost))
        return false;
    SetBulletValue(stock, Engine::SaturatingSubtract(stock->CurValue(), cost));
    return true;
}

bool MainPlayer::CheckShoot(ClientWeapon* weapon)
{
    if (!CanAttack(weapon, AttackTarget()) || IsMoving())
        return false;
    GameTriggerArgs args{.BulletCost = weapon->BulletCost()};
    // Comes before the ammunition check because the cost is read back from `args` afterwards. The
    // trigger therefore also runs for a shot that is then refused.
    ExecuteTrigger(TriggerKind::Attack, args);
    if (CheckBullet(weapon->GetWeaponKind(), args.BulletCost))
        return true;
    if (GameManager::Instance().CheckFightMode(FightMode::Auto))
        FallBackToNormalWeapon();
    return false;
}

void MainPlayer::FallBackToNormalWeapon()
{
    Framework::ScrollHintText::ShowText(GameColor::TextWaring, FallBackBannerSeconds,
                                        GameText::GetText(GameTextID::AutoChangeWeapon));
    SelectWeaponKind(WeaponKind::N_WEAPON);
    // Selecting wears nothing when N was selected already, or when no N weapon is ready.
    const ClientWeapon* worn = GetWeapon();
    // If the selection is locked on another kind, the first test fails and the lock holds.
    if (m_CurrentWeaponKind == WeaponKind::N_WEAPON && (!worn || worn->GetWeaponKind() != WeaponKind::N_WEAPON))
        WearEquip(ObtainNormalWeapon());
}

bool MainPlayer::SelectWeaponKind(WeaponKind kind)
{
    if (m_IsLockWeaponKind)
        return false;
    // The new kind is stored before anything is worn or announced, so code called from here
    // already sees it.
    if (std::exchange(m_CurrentWeaponKind, kind) != kind) {
        WearEquip(BagFindReadyWeapon(kind));
        onWeaponKindChanged(kind);
    }
    return true;
}

void MainPlayer::SetHammer(int stageId)
{
    const HammerReference* row = HammerReference::FindHR(stageId == 0 ? 1 : stageId);
    if (!m_CurHammer || m_CurHammer->HammerRef() != row)
        m_CurHammer = ClientHammer::Create(row);
    CreateHammerMarker();
    ClearHammer();
}

// Harmless to repeat while a marker exists. `OnCreateModel` clears the pointer first, so that a
// new model gets its own marker.
void MainPlayer::CreateHammerMarker()
{
    if (m_HammerTop || !GetRoleModel())
        return;
    m_HammerTop = GetRoleModel()->CreateHammer();
    if (m_HammerTop)
        m_HammerTop->SetVisible(false);
}

void MainPlayer::ClearHammer()
{
    if (m_CurHammer)
        m_CurHammer->Clear();
    if (m_HammerTop)
        m_HammerTop->SetVisible(false);
}

void MainPlayer::_OnHanmerCountDown(ClientHammer* hammer, float countdown)
{
    if (m_HammerTop) {
        m_HammerTop->SetVisible(countdown > 0);
        // Rounded up, so 0.2 left still shows 1, and the marker is hidden once nothing is left.
        m_HammerTop->ShowText(std::to_string(Engine::CeilToInt(countdown)));
    }
    onHanmerCountDown(hammer, countdown);
}

bool MainPlayer::HitMonster(Engine::RectTransform* window, Vector2 screenPoint)
{
    if (!m_CurHammer || IsDead())
        return false;
    const HammerReference& row = *m_CurHammer->HammerRef();
    Global::PlayUIEffect(window->GetTransform(), Gui::GuiCanvas::ScreenToWindow(window, screenPoint), row.ClickEffect);
    // The world point is fixed at the click; a camera that moves during the delay does not shift
    // the blow.
    const Vector3 point = Gui::GuiCanvas::ScreenToWorldPos(screenPoint);
    Global::PlayDelayEffect(row.ExplodeDelay, row.ExplodeEffect, point, Global::OwnLifetime,
                            [point](Framework::AutoDestroy&) { LandHammerBlow(point); });
    return m_CurHammer->ClickHit();
}

} // namespace Client
