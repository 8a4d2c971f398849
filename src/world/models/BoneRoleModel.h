/*
 * Puts an armature-driven body on either role base, so the battle and the screens share one set of
 * animation and aiming code. The two classes at the end supply what differs: how far a shot kicks
 * the weapon, and how their own aim arguments become the points that Aim takes. StopAim sets the
 * aim first and then completes it, and that order matters because FinishAim is given no points of
 * its own.
 */
#pragma once

#include "world/models/RoleModel.h"
#include "world/models/UIRoleModel.h"

namespace Engine {
class AnimationState;
class Armature;
} // namespace Engine

namespace Client {

// A model whose child "root" carries an armature, for the battle and for screens alike.
template <class Base>
class BoneDisplay : public Base {
public:
    void Init(Role* role, Vector3 pos, const ModelReference* mr) override;

    // Of the last idle, move, attack or die animation.
    const std::shared_ptr<Engine::AnimationState>& GetAnimationState() const { return m_ActionState; }
    bool HasAction(const std::string& animName) const override;
    bool IsActionPlaying() const override;
    std::string GetCurrentActionName() const override;
    void PlayIdleAnimation() override;
    void PlayMoveAnimation() override;
    void PlayAttackAnimation(const std::string& animName) override;
    void PlayDiedAnimation(const std::string& animName) override;
    void PlayFireAnimation();

    bool DisplayEquip(int slotIndex) override;
    int GetDisplayEquipSlotIndex() const override;
    void SetColor(Engine::Color color) override;

    void SetFaceDirection(Vector3 dir) override;
    Vector3 GetFaceDirection() const override;
    bool IsFaceForward() const override;
    Vector3 GetCenterPos() const override;
    Engine::Transform* GetChild(const std::string& name) const override;

    // RoleDisplay's version cleans up after an interrupted wound flash, so this override has to
    // pass the call on.
    void OnDisable() override;

protected:
    // `recoil` is how far a shot kicks the weapon back, in the units of the model's space.
    explicit BoneDisplay(float recoil) : m_Recoil(recoil) {}

    void Aim(Vector2 shotPos, Vector2 aimPos);
    void FinishAim();
    // For a battle model the base's OnUpdate is what ticks the role, so the override has to reach
    // it.
    void OnUpdate() override;

private:
    bool Play(const std::string& animName, int plays, float speed);
    void OnArmatureAnimationCompleted(const Engine::AnimationState& state);
    // Takes the state by value, so the suspended routine keeps it alive even if m_ActionState has
    // moved on.
    Engine::Routine WatchAttack(std::shared_ptr<Engine::AnimationState> state);
    Engine::Routine OnStartFire(int bone);

    Engine::Ref<Engine::Armature> m_ArmatureComp;
    Engine::Connection m_Completions;
    std::shared_ptr<Engine::AnimationState> m_ActionState;
    Engine::Ref<Engine::Transform> m_RootBone;
    std::shared_ptr<Engine::AnimationState> m_AimState;
    float m_AimProgress = 0; // seconds into the aim animation
    std::string m_CurrentAttackAnimName;
    std::string m_CurrentDieAnimName;
    float m_Recoil;
    bool m_FirePlaying = false;
};

// Keeps including files from instantiating their own copies; a further base needs a matching
// explicit instantiation.
extern template class BoneDisplay<RoleModel>;
extern template class BoneDisplay<UIRoleModel>;

class BoneRoleModel : public BoneDisplay<RoleModel> {
public:
    BoneRoleModel() : BoneDisplay(0.5f) {}

    void PlayAimAction(Vector2 shotPos, Vector2 aimPos) override { Aim(shotPos, aimPos); }

    void StopAim(Vector2 shotPos, Vector2 aimPos) override
    {
        PlayAimAction(shotPos, aimPos);
        FinishAim();
    }
};

class UIBoneRoleModel : public BoneDisplay<UIRoleModel> {
public:
    // In canvas units, in which a screen model is measured, hence not the battle's 0.5.
    UIBoneRoleModel() : BoneDisplay(2) {}

    void PlayAimAction(ClientWeapon*, Vector2 targetPos) override { Aim(Vector2(0), targetPos); }

    void StopAim(ClientWeapon* weapon, Vector2 targetPos) override
    {
        PlayAimAction(weapon, targetPos);
        FinishAim();
    }
};

} // namespace Client
