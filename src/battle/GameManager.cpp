/*
 * Registers the fighting roles in one list per camp and searches those lists by number, predicate,
 * distance or sight. Lookups of a single role by number or predicate first become an index, with
 * -1 for no match, which `GetRole` then turns into null. Searches for the nearest role share
 * `FindNearest`, while those that return a list share `SelectValid`. The current map and stage are
 * read through the current battle, so they change with it. Fight mode, language and slow motion
 * are handled apart from the registry.
 */
#include "battle/GameManager.h"

#include "battle/Battle.h"
#include "battle/roles/Role.h"
#include "engine/core/Time.h"
#include "engine/services/Device.h"
#include "framework/enums/BattleEnums.h"
#include "framework/enums/GameEnums.h"
#include "framework/schedule/ScheduleManager.h"
#include "world/models/RoleModel.h"

#include <algorithm>
#include <iterator>

namespace Client {

namespace {

constexpr float SlowTimeScale = 0.3f;
// Searches and loops over both camps follow this order, the player's camp first.
constexpr RoleCamp Camps[] = {RoleCamp::PlayerCamp, RoleCamp::MonsterCamp};

// The result shares ownership of its roles and is separate from the registry, so a caller may loop
// over it while roles are being removed. It keeps the order of the list.
template <class Predicate>
RoleList SelectValid(const RoleList& roles, Predicate accepts)
{
    RoleList selected;
    std::ranges::copy_if(roles, std::back_inserter(selected),
                         [&](const auto& role) { return role->IsValid() && accepts(*role); });
    return selected;
}

// The predicate is asked only about a role that would be the new best.
template <class Predicate>
Role* FindNearest(const RoleList& roles, Vector2 pos, Predicate accepts)
{
    Role* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (const auto& role : roles) {
        if (role->IsModelNull())
            continue;
        // With distances 5, 3 and 3 the second role wins, since an equal distance does not replace
        // it. A refused role leaves `least` as it was, so a farther one can still be chosen.
        if (const float distance = role->Distance(pos); distance < least && accepts(*role)) {
            nearest = role.get();
            least = distance;
        }
    }
    return nearest;
}

} // namespace

GameManager::GameManager() : ManualTick(Engine::Time::Now()), m_FightMode(FightMode::Auto) {}

void GameManager::AddRole(Role& role)
{
    Roles(role.Camp()).push_back(role.shared_from_this());
}

void GameManager::RemoveRole(Role& role, bool destroy)
{
    // The registry may hold the last reference, so this one keeps the role alive through `Exit`,
    // the event and `Destroy`. The role leaves the list first: listeners that search the registry
    // no longer find it.
    const auto held = role.shared_from_this();
    std::erase(Roles(role.Camp()), held);
    role.Exit();
    onRemoveRole(*this, role);
    if (destroy)
        role.Destroy();
}

void GameManager::ClearCampRole(RoleCamp camp, bool destroy)
{
    // The camp is already empty when the first role is destroyed, and the local list keeps the
    // roles alive until the loop ends. Without `destroy` they are merely let go.
    const RoleList roles = std::exchange(Roles(camp), {});
    if (destroy)
        for (const auto& role : roles)
            role->Destroy();
}

void GameManager::ClearRole(bool destroy)
{
    for (const RoleCamp camp : Camps)
        ClearCampRole(camp, destroy);
}

int GameManager::GetRoleIndex(RoleCamp camp, std::uint32_t uniqueId) const
{
    return FindRoleIndex(camp, [uniqueId](const Role& role) { return role.UniqueId() == uniqueId; });
}

int GameManager::FindRoleIndex(RoleCamp camp, const RolePredicate& predicate) const
{
    const RoleList& roles = GetRoles(camp);
    const auto found = std::ranges::find_if(roles, [&](const auto& role) { return predicate(*role); });
    return found == roles.end() ? -1 : static_cast<int>(found - roles.begin());
}

Role* GameManager::GetRole(RoleCamp camp, int index) const
{
    return index >= 0 && index < GetRoleCount(camp) ? GetRoles(camp)[index].get() : nullptr;
}

Role* GameManager::FindRole(RoleCamp camp, std::uint32_t uniqueId) const
{
    return GetRole(camp, GetRoleIndex(camp, uniqueId));
}

Role* GameManager::FindRole(RoleCamp camp, const RolePredicate& predicate) const
{
    return GetRole(camp, FindRoleIndex(camp, predicate));
}

Role* GameManager::FindRole(std::uint32_t uniqueId) const
{
    for (const RoleCamp camp : Camps)
        if (Role* role = FindRole(camp, uniqueId))
            return role;
    return nullptr;
}

void GameManager::ForeachRoleList(RoleCamp camp, const RoleCallback& callback) const
{
    // Calling an empty `std::function` would throw.
    if (!callback)
        return;
    // A copy, so that the callback may kill.
    for (const auto& role : RoleList(GetRoles(camp)))
        callback(*role);
}

void GameManager::ForeachRoleList(const RoleCallback& callback) const
{
    for (const RoleCamp camp : Camps)
        ForeachRoleList(camp, callback);
}

Role* GameManager::FindNearRole(RoleCamp camp, Vector2 focusPos, const RolePredicate& predicate) const
{
    return FindNearest(GetRoles(camp), focusPos, predicate);
}

Role* GameManager::FindNearRole(RoleCamp camp, Vector3 focusPos) const
{
    return FindNearest(GetRoles(camp), focusPos, [](const Role& role) { return role.IsLive(); });
}

Role* GameManager::FindNewTarget(RoleCamp camp, const Role& focusRole, const Role* ignoreNpc) const
{
    // Each pass scans the whole camp again with a looser test of place, so place outranks
    // distance: a role 8 away in front is taken before one 2 away behind. A null `ignoreNpc`
    // excludes nobody.
    const auto nearestWhere = [&](auto isPlacedWell) {
        return FindNearest(GetRoles(camp), focusRole.Pos(), [&](const Role& role) {
            return &role != ignoreNpc && role.IsLive() && isPlacedWell(role.Pos());
        });
    };
    if (Role* ahead = nearestWhere([&](Vector3 pos) { return focusRole.InFaceHorizon(pos); }))
        return ahead;
    if (Role* inSight = nearestWhere([&](Vector3 pos) { return focusRole.InHorizon(pos); }))
        return inSight;
    return nearestWhere([](Vector3) { return true; });
}

RoleList GameManager::FindRoles(RoleCamp camp, Vector3 focusPos, float radius) const
{
    // The model's own collision check decides who is within the radius, not the distance that
    // `FindNearest` compares.
    return SelectValid(GetRoles(camp),
                       [&](const Role& role) { return role.GetRoleModel()->CheckCollison(focusPos, radius); });
}

RoleList GameManager::FindInFaceHorizonRole(RoleCamp camp, const Role& focusRole) const
{
    return SelectValid(GetRoles(camp), [&](const Role& role) { return focusRole.InFaceHorizon(role.Pos()); });
}

RoleList GameManager::FindInHorizonRole(RoleCamp camp, const Role& focusRole) const
{
    return SelectValid(GetRoles(camp), [&](const Role& role) { return focusRole.InHorizon(role.Pos()); });
}

Map* GameManager::CurrentMap() const
{
    return m_CurrentBattle ? m_CurrentBattle->GetMap() : nullptr;
}

Stage* GameManager::CurrentStage() const
{
    return m_CurrentBattle ? m_CurrentBattle->GetStage() : nullptr;
}

void GameManager::SetFightMode(FightMode mode)
{
    // Setting the same mode again neither renews `ManualTick` nor raises the event.
    if (mode == m_FightMode)
        return;
    m_FightMode = mode;
    // Mode and time are both set before the event, so listeners read the new values.
    ManualTick = Engine::Time::Now();
    onFightModeChanged(mode);
}

GameLanguage GameManager::Language() const
{
    // Every language other than the three Chinese settings falls back to English.
    return IsChineseLanguage() ? GameLanguage::Chinese : GameLanguage::English;
}

bool GameManager::IsChineseLanguage() const
{
    using enum Engine::SystemLanguage;
    const Engine::SystemLanguage language = Engine::Device::Language();
    return language == Chinese || language == ChineseSimplified || language == ChineseTraditional;
}

void GameManager::SlowGame(float duration)
{
    Engine::Time::SetScale(SlowTimeScale);
    // The delay counts in slowed time: a `duration` of 0.6 at scale 0.3 lasts 2 real seconds.
    // Storing the new task replaces the pending one, so an earlier call cannot end the slow motion
    // too soon.
    m_SlowTask = Framework::ScheduleManager::Schedule([] { Engine::Time::SetScale(1); }, duration);
}

} // namespace Client
