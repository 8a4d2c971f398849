/*
 * Works out what a role can see, whom it should fight, where it should stand, and when it moves or
 * shoots. Sight and range are measured from the model's position, so a role without a model sees
 * nothing. CanAttack and CalcAttackPos belong together: the first accepts a distance between blind
 * zone and weapon range, and the second picks a point that meets it. Moves and attacks are packed
 * into action data and handed to the AI, and dead, stunned or attacking roles are refused a move.
 */
#include "battle/GameManager.h"
#include "battle/Map.h"
#include "battle/ai/GameActionData.h"
#include "battle/roles/Role.h"
#include "battle/skills/SkillStatus.h"
#include "engine/core/math/Random.h"
#include "framework/Global.h"
#include "framework/tables/battle/RoleReference.h"
#include "framework/tables/items/EquipReference.h"
#include "player/items/ClientWeapon.h"
#include "world/models/RoleModel.h"

namespace Client {

namespace {

// A role walks in to between this share of its range and all of it.
constexpr float NearestRangeShare = 0.7f;
// Team-mates nearer than this stand in one another; one steps aside to at most the second distance.
constexpr float ModelSize = 0.8f;
constexpr float StepAsideRadius = 1;

const std::string DefaultFirePoint = "FirePoint";

// With no current map the point passes through unchanged.
Vector3 ClampToMap(Vector3 pos)
{
    const Map* map = GameManager::Instance().CurrentMap();
    return map ? map->ClampBounds(pos, true) : pos;
}

} // namespace

RoleHorizonKind Role::GetHorizonKind() const
{
    return Row().GetHorizonKind();
}

const std::vector<float>& Role::GetHorizonValue() const
{
    return Row().HorizonValue;
}

bool Role::InHorizon(Vector3 targetPos) const
{
    return InArea(targetPos, false);
}

bool Role::InFaceHorizon(Vector3 targetPos) const
{
    return InArea(targetPos, true);
}

bool Role::InArea(Vector3 targetPos, bool frontOnly) const
{
    // The first value is the reach, and the second, if there is one, the half height. An empty
    // list means that the role sees nothing.
    const std::vector<float>& size = GetHorizonValue();
    if (!m_RoleModel || size.empty())
        return false;
    const RoleHorizonKind kind = GetHorizonKind();
    // A circle takes the first value as its radius and ignores `frontOnly`. Kinds other than these
    // two see nothing.
    if (kind != RoleHorizonKind::Rectangle)
        return kind == RoleHorizonKind::Circle && InModelZone(targetPos, size[0]);

    // With sizes 6 and 2 and the role facing left, `to` is -6. Front only, `from` is 0 and sorting
    // gives -6 to 0, so an offset of (-3, 1) is seen and (3, 1) is not. Otherwise `from` is 6 and
    // both are seen. The edges do not count, so a target at the same x is not in front.
    const Vector3 offset = targetPos - Pos();
    const float halfHeight = size.size() > 1 ? size[1] : size[0];
    float to = m_RoleModel->IsFaceForward() ? size[0] : -size[0];
    float from = frontOnly ? 0 : -to;
    SortAscent(from, to);
    return from < offset.x && offset.x < to && std::abs(offset.y) < halfHeight;
}

void Role::SortAscent(float& low, float& high)
{
    if (high < low)
        std::swap(low, high);
}

bool Role::InModelZone(Vector3 pos, float modelSize) const
{
    return m_RoleModel && Distance(Vector2(pos)) < modelSize;
}

float Role::Distance(Vector2 pos) const
{
    return glm::distance(Vector2(Pos()), pos);
}

float Role::ToTargetDistance() const
{
    return IsValid() && CheckTargetValid() ? Distance(*AttackTarget()) : -1;
}

bool Role::CanAttack(const ClientWeapon* weapon, const Role* targetNpc) const
{
    // The role itself is only tested for death, because InHorizon already fails without a model.
    if (!weapon || !targetNpc || targetNpc->IsInvalid() || IsDead())
        return false;
    const Vector3 targetPos = targetNpc->Pos();
    const float distance = Distance(Vector2(targetPos));
    // Both ends count, unlike in the horizon tests. CalcAttackPos may place a role exactly at the
    // edge of its blind zone, and it must be able to shoot from there.
    return distance >= BlindZone() && distance <= weapon->GetAttackDistance() && InHorizon(targetPos);
}

float Role::GetMinAttackDistance() const
{
    // An unarmed role has a reach of 0.
    return m_CurrentWeapon ? m_CurrentWeapon->GetAttackDistance() : 0;
}

void Role::SetAttackTarget(Role* targetNpc)
{
    m_AttackTarget = Weak(targetNpc);
}

void Role::SelectNewTarget(Role* targetNpc)
{
    SetAttackTarget(targetNpc);
    SetLookAt(targetNpc);
}

Role* Role::FindNewTarget(const Role* ignoreNpc) const
{
    // The attacker is held weakly, so one that is gone reads as null and the search goes on to the
    // manager, as it does for one that is dead or has no model.
    if (Role* enemy = Enemy(); enemy && enemy->IsValid() && enemy != ignoreNpc)
        return enemy;
    return GameManager::Instance().FindNewTarget(EnemyCamp(), *this, ignoreNpc);
}

bool Role::CheckTargetLive() const
{
    const Role* target = AttackTarget();
    return target && target->IsLive();
}

bool Role::CheckTargetValid() const
{
    const Role* target = AttackTarget();
    return target && target->IsValid();
}

void Role::SetLookAt(Vector3 targetPos)
{
    if (m_RoleModel)
        m_RoleModel->SetFaceDirection(targetPos - Pos());
}

void Role::SetLookAt(const Role* target)
{
    // A target without a model reads as standing at zero, and the role would turn towards the
    // map's origin.
    if (target && !target->IsModelNull())
        SetLookAt(target->Pos());
}

Vector3 Role::GetFaceDirection() const
{
    return m_RoleModel ? m_RoleModel->GetFaceDirection() : Vector3(1, 0, 0);
}

Vector3 Role::GetRoleRoundPos(float minRadius, float maxRadius, float minAngle, float maxAngle) const
{
    return ClampToMap(Global::RandomCirclePos(Pos(), minRadius, maxRadius, minAngle, maxAngle));
}

Vector3 Role::GetRoleRoundPos(float minRadius, float maxRadius, Vector3 faceDir) const
{
    return ClampToMap(Global::RandomCirclePos(Pos(), minRadius, maxRadius, faceDir));
}

Vector3 Role::CalcAttackPos(const ClientWeapon& weapon, Vector3 targetPos) const
{
    // Take a range of 10 and a roll of 0.8, so a reach of 8, with the role at x = 0. A target at
    // 20 gives 12. A target at 5 gives 0, as the role need not back away to use its full reach.
    // With a blind zone of 6 that last case gives -1, and it does back away.
    const float dx = targetPos.x - Pos().x;
    const float reach = weapon.GetAttackDistance() * Engine::Random::Range(NearestRangeShare, 1.f);
    const float distance = std::max(std::min(reach, std::abs(dx)), BlindZone());
    // Keeps the role on the side where it already is. Straight above or below the target it goes
    // to the right.
    const float side = dx > 0 ? -1 : 1;
    float x = targetPos.x + side * distance;
    // Rounding must not leave the point just inside the blind zone, where the role would ask for it for ever.
    if (std::abs(x - targetPos.x) < BlindZone())
        x = std::nextafter(x, x + side * BlindZone());
    return {x, targetPos.y, targetPos.z};
}

bool Role::AIMove(MoveType moveType, Vector3 endPos, bool isForceMove)
{
    // A refused move leaves the present action alone. True means only that the move was handed on,
    // since PlayAction does nothing without an AI.
    if (IsDead() || CheckState(RoleState::StopMove) || CheckAction(RoleAction::Attack))
        return false;
    const auto data = GameMoveActionData::Create(moveType, endPos, MoveSpeed(), isForceMove, {});
    PlayAction(RoleAction::Move, &data);
    return true;
}

bool Role::AIMoveAttack(const ClientWeapon* weapon, Vector3 targetPos)
{
    return weapon && AIMove(MoveType::TargetPos, CalcAttackPos(*weapon, targetPos), false);
}

bool Role::TestMoveOverlap()
{
    // The role has to leave itself out: its distance to itself is 0 and would always match.
    const Role* neighbour = GameManager::Instance().FindRole(m_Camp, [this](const Role& other) {
        return &other != this && other.IsLive() && other.InModelZone(Pos(), ModelSize);
    });
    if (!neighbour)
        return false;
    // The new place is picked around the neighbour, 0.8 to 1 away from it, and then kept on the
    // map. The answer is true even when the move is refused.
    AIMove(MoveType::TargetPos, neighbour->GetRoleRoundPos(ModelSize, StepAsideRadius), false);
    return true;
}

bool Role::TryShoot()
{
    // A copy: running out of ammunition changes the weapon in the middle of the call.
    const auto weapon = m_CurrentWeapon;
    if (!weapon)
        return false;
    // Other states, such as a weapon that did not fire, count as no burst.
    const SkillStatus status = weapon->TryShoot(this);
    return status == SkillStatus::CastBegin || status == SkillStatus::ShootBegin || status == SkillStatus::ShootEnd;
}

void Role::PlayAttackAction(bool isAim)
{
    // An attack that is still playing is not started again, so fast fire does not keep throwing
    // the animation back to its first frame.
    if (CheckAction(RoleAction::Attack) || !m_CurrentWeapon)
        return;
    auto data = GameAttackActionData::Create(false, {}, {}, m_CurrentWeapon->GetAttackAnimName());
    // Only the machine has an arm to aim with.
    if (const Role* target = AttackTarget(); isAim && target && IsMainPlayer()) {
        data.isAim = true;
        data.shotPos = GetFirePoint(GetWeapon());
        data.aimPos = target->GetCenterPos();
    }
    PlayAction(RoleAction::Attack, &data);
}

void Role::PlayAimAnimation(Vector2 shotPos, Vector2 aimPos)
{
    if (m_RoleModel)
        m_RoleModel->StopAim(shotPos, aimPos);
}

Vector3 Role::GetFirePoint(const ClientWeapon* weapon) const
{
    // Filled in by GetChildPoint: the weapon's own point is tried first, then the default one. It
    // stays zero without a model.
    Vector3 point(0);
    if (!m_RoleModel)
        return point;
    // A model without either child, as a frame model is, answers with its own position.
    if (!weapon || !m_RoleModel->GetChildPoint(weapon->EquipRef()->FirePoint, point))
        m_RoleModel->GetChildPoint(DefaultFirePoint, point);
    return point;
}

Vector3 Role::GetCenterPos() const
{
    return m_RoleModel ? m_RoleModel->GetCenterPos() : Vector3(0);
}

float Role::CalcFireOffsetY(const ClientWeapon* weapon, const Role& target) const
{
    // Both heights are measured from each role's own position, so a difference in ground level
    // drops out. A muzzle at 1.5 against a centre at 1 gives 0.5.
    return GetFireHeight(weapon) - target.GetHitHeight();
}

} // namespace Client
