#pragma once

#include "battle/LogicObject.h"
#include "battle/roles/RoleEnums.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Math.h"
#include "framework/schedule/ScheduleTask.h"
#include "player/save/IDataBase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Framework {
enum class FontIndex;
}

namespace Client {

class AIComponent;
class ClientWeapon;
class Monster;
class Pet;
class Player;
class RoleModel;
class RoleReference;
class Skill;
class SpriteHPBar;
struct GameActionData;
struct GameTriggerArgs;
enum class RoleHorizonKind;
enum class RoleKind;
enum class TriggerKind;

// A fighter: the machine, a pet or a monster. The registry and its model keep it alive; its model is its clock.
class Role : public LogicObject, public IDataBase, public std::enable_shared_from_this<Role> {
public:
    // The one way to make a role: it is in the registry from here on.
    template <std::derived_from<Role> T, class... Args>
    static std::shared_ptr<T> Make(Args&&... args)
    {
        auto role = std::make_shared<T>(std::forward<Args>(args)...);
        role->Register();
        return role;
    }

    Role(RoleCamp camp, const RoleReference* row);

    // What it is.
    const RoleReference* RoleRef() const { return m_RoleRef; }
    int RoleId() const;
    int BasicHp() const;
    float BlindZone() const;
    float MoveSpeed() const;
    RoleKind GetRoleKind() const;
    bool CheckRoleKind(RoleKind kind) const { return GetRoleKind() == kind; }
    RoleCamp Camp() const { return m_Camp; }
    int CampIndex() const { return static_cast<int>(m_Camp); }
    RoleCamp EnemyCamp() const { return IsPlayerCamp() ? RoleCamp::MonsterCamp : RoleCamp::PlayerCamp; }
    bool IsPlayerCamp() const { return m_Camp == RoleCamp::PlayerCamp; }
    bool IsBoss() const;
    bool IsPlayer() const;
    bool IsMainPlayer() const;
    bool IsMonster() const;
    bool IsPet() const;
    // Null when it is something else.
    Player* ToPlayer();
    Monster* ToMonster();
    Pet* ToPet();
    Role* ToRole() { return this; }

    // Its life.
    virtual void Init() {}
    void ReadData(SerializeReader& reader) override;
    void SaveData(SerializeWriter& writer) const override;
    // Brings it in at `pos` behind its birth effect, alive. A new battle, or leaving the fight, calls it off.
    virtual void Refresh(Vector3 pos, std::function<void()> onCompleted);
    virtual void Relive();
    // For a new battle: forgets whom it was fighting, and an entrance that is still under way.
    virtual void Reset();
    void Exit() override;
    // Takes away its model and its bar.
    virtual void Destroy();

    // Its model. Without one the position reads as zero and the rest does nothing.
    RoleModel* GetRoleModel() const { return m_RoleModel; }
    bool IsModelNull() const { return !GetRoleModel(); }
    void CreateModel(int modelId, Vector3 pos, const std::string& name);
    void DestroyModel();
    void DestroyHpBar();
    Vector3 Pos() const;
    void SetPos(Vector3 pos);
    void SetColor(Engine::Color color);
    virtual void ShowModel(bool isShow);
    bool IsShowModel() const;
    bool IsModelOk() const { return IsShowModel(); }
    void PlayAnimation(RoleAction action, const std::string& animName);
    bool CheckAction(RoleAction action) const;

    // What the model reports.
    virtual void OnIdlePlayCompleted(const std::string& /*animName*/) {}
    virtual void OnAttackPlayCompleted(const std::string& animName);
    virtual void OnMovePlayCompleted(const std::string& /*animName*/) {}
    virtual void OnDiePlayCompleted(const std::string& animName);
    virtual void OnPosition();

    // Its AI. Without one these do nothing.
    void PlayAction(RoleAction action, const GameActionData* data = nullptr);
    void PauseAI(float delay);
    // Ends a pause now.
    virtual void ImmediateAI();
    void StopAI();
    void ResumeAI();
    bool IsMoving() const;
    RoleState State() const { return m_State; }
    void SetState(RoleState state) { m_State = m_State | state; }
    void UnsetState(RoleState state);
    bool CheckState(RoleState state) const;

    // Hit points and damage: RoleDamage.cpp.
    int CurHp() const { return m_CurHp; }
    int MaxHp() const { return m_MaxHp; }
    float GetHpRate() const { return static_cast<float>(m_CurHp) / static_cast<float>(m_MaxHp); }
    bool IsLive() const { return m_CurHp > 0; }
    bool IsDead() const { return !IsLive(); }
    // Alive and on the field.
    bool IsValid() const { return IsLive() && GetRoleModel(); }
    bool IsInvalid() const { return !IsValid(); }
    // A maximum of 0 or less keeps the present one.
    virtual void SetHp(int curHp, int maxHp);
    // `SetHp` for items and levels, which neither kill the living nor revive the dead.
    void AdjustHp(int curHp, int maxHp);
    // One of its bullets has hit.
    void OnHitTarget(ClientWeapon* weapon, Skill* skill, const RoleList& targets);
    // All damage enters here. The dead take none, so a role dies once.
    void SettleDamage(ClientWeapon* weapon, Skill* skill, int damagePoint, Role* enemy);
    void SettleDamage(int damagePoint, Role* enemy) { SettleDamage(nullptr, nullptr, damagePoint, enemy); }
    void ShowWoundPoint(Framework::FontIndex font, int damagePoint) const;
    // The last role that hurt it.
    Role* Enemy() const { return m_Enemy.lock().get(); }

    // Its weapon.
    ClientWeapon* GetWeapon() const { return m_CurrentWeapon.get(); }
    void SetWeapoin(ClientWeapon* weapon);
    // Also moves the worn flag. False when it is the weapon in use.
    bool SetupMainWeapon(ClientWeapon* newWeapon);
    // Runs the passive skills of the weapon in use.
    virtual void ExecuteTrigger(TriggerKind trigger, GameTriggerArgs& args);
    virtual bool CheckShoot(ClientWeapon* /*weapon*/) { return false; }
    virtual int OnCalcAttackPoint(ClientWeapon* /*weapon*/, Skill* /*skill*/) { return 0; }

    // What it sees and can reach: RoleTargeting.cpp. Distances ignore z.
    RoleHorizonKind GetHorizonKind() const;
    const std::vector<float>& GetHorizonValue() const;
    bool InHorizon(Vector3 targetPos) const;
    bool InFaceHorizon(Vector3 targetPos) const;
    bool InBlindZone(Vector3 pos) const { return InModelZone(pos, BlindZone()); }
    bool InModelZone(Vector3 pos, float modelSize) const;
    float Distance(Vector2 pos) const;
    float Distance(const Role& npc) const { return Distance(Vector2(npc.Pos())); }
    // -1 unless both are valid.
    float ToTargetDistance() const;
    bool CanAttack(const ClientWeapon* weapon, const Role* targetNpc) const;
    bool CanAttack() const { return CanAttack(GetWeapon(), AttackTarget()); }
    float GetMinAttackDistance() const;
    static void SortAscent(float& low, float& high);

    // Its target.
    Role* AttackTarget() const { return m_AttackTarget.lock().get(); }
    void SetAttackTarget(Role* targetNpc);
    // Also turns to face it.
    void SelectNewTarget(Role* targetNpc);
    // Its last attacker for choice.
    Role* FindNewTarget(const Role* ignoreNpc) const;
    bool CheckTargetLive() const;
    bool CheckTargetValid() const;
    void SetLookAt(Vector3 targetPos);
    void SetLookAt(const Role* target);
    Vector3 GetFaceDirection() const;
    Vector3 GetReverseDirection() const { return -GetFaceDirection(); }

    // Random points on the map around it.
    Vector3 GetRoleRoundPos(float minRadius, float maxRadius, float minAngle = 0, float maxAngle = 360) const;
    Vector3 GetRoleRoundPos(float minRadius, float maxRadius, Vector3 faceDir) const;
    // Where to stand to shoot: level with the target, on this side of it.
    Vector3 CalcAttackPos(const ClientWeapon& weapon, Vector3 targetPos) const;
    // False while it is dead, beaten back or attacking.
    bool AIMove(MoveType moveType, Vector3 endPos, bool isForceMove);
    bool AIMoveAttack(const ClientWeapon* weapon, Vector3 targetPos);
    // Steps aside from a team-mate that it stands in; true when there is one.
    bool TestMoveOverlap();

    // One frame of its weapon; true while a burst is under way.
    bool TryShoot();
    void PlayAttackAction(bool isAim);
    void PlayAimAnimation(Vector2 shotPos, Vector2 aimPos);
    Vector3 GetFirePoint(const ClientWeapon* weapon) const;
    Vector3 GetCenterPos() const;
    float GetHitHeight() const { return GetCenterPos().y - Pos().y; }
    float GetFireHeight(const ClientWeapon* weapon) const { return GetFirePoint(weapon).y - Pos().y; }
    float CalcFireOffsetY(const ClientWeapon* weapon, const Role& target) const;

    Engine::Event<Role&> onRoleDie;
    Engine::Event<Role&> onRoleDamage;
    Engine::Event<Role&> onRolePosition;

protected:
    // The role's row, or a blank one.
    const RoleReference& Row() const;
    // Plays the birth effect at `pos` and calls `appear` after the birth delay, unless it is called off first.
    // `appear` may use the role: it is not called once the role is gone.
    void PlayBirth(Vector3 pos, std::function<void()> appear);
    void LoseHp(int damagePoint, Framework::FontIndex font);

    void Attach(const std::shared_ptr<IComponent>& component) override;
    virtual void OnCreateModel(RoleModel* /*roleModel*/) {}
    virtual void OnSettleDamage(Role* shooter, ClientWeapon* weapon, int damagePoint);
    // The weapon and the skill are the enemy's; all three may be null.
    virtual void OnWound(ClientWeapon* weapon, Skill* skill, Role* enemy);
    virtual void OnDied(ClientWeapon* weapon, Skill* skill, Role* enemy);

private:
    static constexpr std::string_view DeadNameSuffix = "Die";

    void Register();
    void Disengage();
    void CreateHpBar();
    void ShowHpOnBar();
    void BeatBack(float power);
    void PlayDeath(const ClientWeapon* killingWeapon);
    bool InArea(Vector3 targetPos, bool frontOnly) const;

    int m_CurHp = 10;
    int m_MaxHp = 10;
    Engine::Ref<RoleModel> m_RoleModel;
    Engine::Ref<SpriteHPBar> m_HpBar;
    Framework::ScopedTask m_PauseAITimer;
    const RoleReference* m_RoleRef;
    std::weak_ptr<Role> m_Enemy;
    RoleCamp m_Camp;
    std::shared_ptr<ClientWeapon> m_CurrentWeapon;
    std::weak_ptr<Role> m_AttackTarget;
    RoleState m_State = RoleState::Default;
    // Outlasts the component list, so that a role that has left the battle can still play its death.
    std::shared_ptr<AIComponent> m_AIComp;
    Framework::ScopedTask m_CurrentBeatback;
    // Raised to call off the entrances under way.
    unsigned m_BirthNumber = 0;
};

// The way to keep a role that was passed down a call; empty for null.
inline std::weak_ptr<Role> Weak(Role* role)
{
    return role ? role->weak_from_this() : std::weak_ptr<Role>();
}

} // namespace Client
