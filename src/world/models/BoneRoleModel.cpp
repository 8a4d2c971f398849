/*
 * Gives a role model its skeleton, on top of either base class. Init finds the armature under the
 * root bone, and the role's actions go through Play, which keeps the state of the running one. The
 * end of an action comes back through the armature's event, and for attacks also through a routine
 * that watches for interruption. Aiming and recoil work beside the action: Aim sets a target time
 * that OnUpdate moves towards, and a routine shifts the weapon bone.
 */
#include "world/models/BoneRoleModel.h"

#include "engine/animation/Armature.h"
#include "engine/core/Time.h"
#include "engine/core/text/Format.h"
#include "engine/scene/BoxCollider2D.h"
#include "framework/Log.h"
#include "framework/tables/battle/ModelReference.h"

namespace Client {

namespace {

constexpr std::string_view WeaponSlot = "weapon";
constexpr std::string_view WeaponBone = "weapon_ik2";
constexpr std::string_view AimAnimation = "ani"; // from straight up over ahead to straight down
constexpr std::string_view AimGroup = "aimGroup";

constexpr int AsAuthored = -1;
constexpr int Once = 1;
constexpr float AimFadeSeconds = 0.1f;
constexpr float AimStepPerFrame = 0.3f; // seconds of the aim animation
constexpr float RecoilSpeed = 8;        // strokes a second

} // namespace

// m_ArmatureComp is set only when the armature has a rig, so the other methods test that pointer
// alone before using GetRig(). A model without a root bone or rig stays without animations.
template <class Base>
void BoneDisplay<Base>::Init(Role* role, Vector3 pos, const ModelReference* mr)
{
    Base::Init(role, pos, mr);
    m_RootBone = this->GetTransform()->Find("root");
    if (!m_RootBone) {
        Framework::Log::ShowError("the id of model is {0} rootbone not found", this->Row().Id);
        return;
    }
    if (auto* armature = m_RootBone->template GetComponent<Engine::Armature>(); armature && armature->GetRig()) {
        m_ArmatureComp = armature;
        m_Completions = armature->onComplete.Connect(std::bind_front(&BoneDisplay::OnArmatureAnimationCompleted, this));
    }
}

template <class Base>
bool BoneDisplay<Base>::HasAction(const std::string& animName) const
{
    return m_ArmatureComp && m_ArmatureComp->HasAnimation(animName);
}

template <class Base>
bool BoneDisplay<Base>::IsActionPlaying() const
{
    return m_ActionState && m_ActionState->IsPlaying();
}

template <class Base>
std::string BoneDisplay<Base>::GetCurrentActionName() const
{
    return m_ActionState ? m_ActionState->Name() : "";
}

// A failed play clears the former state too, so IsActionPlaying then answers false and the name is
// empty.
template <class Base>
bool BoneDisplay<Base>::Play(const std::string& animName, int plays, float speed)
{
    m_ActionState = m_ArmatureComp ? m_ArmatureComp->Play(animName, plays) : nullptr;
    if (m_ActionState)
        m_ActionState->SetTimeScale(speed);
    return m_ActionState != nullptr;
}

template <class Base>
void BoneDisplay<Base>::PlayIdleAnimation()
{
    Play(this->Row().IdleAnimName, AsAuthored, this->Row().IdleAnimSpeed);
}

template <class Base>
void BoneDisplay<Base>::PlayMoveAnimation()
{
    Play(this->Row().MoveAnimName, AsAuthored, this->Row().MoveAnimSpeed);
}

template <class Base>
void BoneDisplay<Base>::PlayAttackAnimation(const std::string& animName)
{
    // The name is kept before playing, since OnArmatureAnimationCompleted compares against it to
    // tell what has ended.
    m_CurrentAttackAnimName = HasAction(animName) ? animName : this->Row().AttackAnimName;
    // The routine gets its own hold on the state, so it goes on watching this attack after another
    // Play replaces m_ActionState.
    if (Play(m_CurrentAttackAnimName, Once, this->Row().AttackAnimSpeed))
        this->StartRoutine(WatchAttack(m_ActionState));
}

// An attack that is cut short never completes, yet the role must hear of its end.
template <class Base>
Engine::Routine BoneDisplay<Base>::WatchAttack(std::shared_ptr<Engine::AnimationState> state)
{
    // Ends when the animation stops or when the role has left the attack action, whichever comes
    // first.
    while (state->IsPlaying() && this->CheckAction(RoleAction::Attack))
        co_await Engine::NextFrame();
    this->CallAttackPlayCompleted(state->Name());
}

template <class Base>
void BoneDisplay<Base>::PlayDiedAnimation(const std::string& animName)
{
    m_CurrentDieAnimName = HasAction(animName) ? animName : this->Row().DieAnimName;
    // A model without an armature has nothing to play, so that is no error. The base is called in
    // each case, with the name that was asked for.
    if (m_ArmatureComp && !Play(m_CurrentDieAnimName, Once, this->Row().DieAnimSpeed))
        Framework::Log::ShowError("play action failed!dieAnimName={0},modelName={1}", m_CurrentDieAnimName,
                                  this->Row().Name);
    Base::PlayDiedAnimation(animName);
}

template <class Base>
void BoneDisplay<Base>::OnArmatureAnimationCompleted(const Engine::AnimationState& state)
{
    // The attack is tested first, so an animation that serves as both counts as an attack.
    if (state.Name() == m_CurrentAttackAnimName)
        this->CallAttackPlayCompleted(state.Name());
    else if (state.Name() == m_CurrentDieAnimName)
        this->CallDiePlayCompleted(state.Name());
}

template <class Base>
void BoneDisplay<Base>::Aim(Vector2 shotPos, Vector2 aimPos)
{
    if (!m_ArmatureComp)
        return;
    m_AimState = m_ArmatureComp->GetState(AimAnimation);
    // The state is created once and stopped at once, so that its time does not run by itself:
    // OnUpdate and FinishAim set it. Later calls find it by name.
    if (!m_AimState && (m_AimState = m_ArmatureComp->FadeIn(AimAnimation, AimFadeSeconds, Once, 0, AimGroup)))
        m_AimState->Stop();
    if (m_AimState) {
        // Measured downward from straight ahead, whichever way that is.
        const float ahead = m_ArmatureComp->FlipX() ? aimPos.x - shotPos.x : shotPos.x - aimPos.x;
        const float angle = std::atan2(shotPos.y - aimPos.y, ahead);
        // Straight up is -0.5 + 0.5 = 0, the start; ahead is 0.5, the middle; straight down is 1,
        // the end. A target up and behind at -0.75 gives -0.25, and dropping the sign mirrors it
        // to the pose for up and ahead.
        m_AimProgress = std::abs(angle / Engine::Pi + 0.5f) * m_AimState->TotalTime();
    }
    PlayFireAnimation();
}

// Skips the gradual turn of OnUpdate and takes the final pose now, then places the followers to
// match it.
template <class Base>
void BoneDisplay<Base>::FinishAim()
{
    if (!m_AimState || !m_ArmatureComp)
        return;
    m_AimState->SetCurrentTime(m_AimProgress);
    m_ArmatureComp->PlaceFollowers();
}

template <class Base>
void BoneDisplay<Base>::OnUpdate()
{
    Base::OnUpdate();
    // The limit is per update, not per second: from 0 to a target of 0.5, the time goes 0.3, then
    // 0.5.
    if (m_AimState)
        m_AimState->SetCurrentTime(Engine::MoveTowards(m_AimState->CurrentTime(), m_AimProgress, AimStepPerFrame));
}

template <class Base>
void BoneDisplay<Base>::PlayFireAnimation()
{
    // A shot during a recoil does not start a second one, as both would move the same bone.
    if (!m_ArmatureComp || m_FirePlaying)
        return;
    if (const int bone = m_ArmatureComp->GetRig()->FindBone(WeaponBone); bone >= 0)
        this->StartRoutine(OnStartFire(bone));
}

// Hiding the model ends this routine early; OnDisable then puts the weapon back.
template <class Base>
Engine::Routine BoneDisplay<Base>::OnStartFire(int bone)
{
    m_FirePlaying = true;
    // One stroke out to m_Recoil and one back, each an eighth of a second. At 60 frames a second t
    // grows by 0.133, so a stroke takes 8 frames.
    for (const auto& [from, to] : {std::pair(0.f, m_Recoil), std::pair(m_Recoil, 0.f)}) {
        for (float t = 0; t < 1;) {
            t += Engine::Time::DeltaTime() * RecoilSpeed;
            m_ArmatureComp->SetBoneOffset(bone, {Engine::Lerp(from, to, t), 0});
            co_await Engine::NextFrame();
        }
    }
    m_FirePlaying = false;
}

template <class Base>
void BoneDisplay<Base>::OnDisable()
{
    Base::OnDisable();
    // The flag has to be cleared here because the routine no longer gets to do it, and a flag left
    // set would block later recoils. It is only ever set for a bone that was found, so the index
    // needs no test.
    if (std::exchange(m_FirePlaying, false) && m_ArmatureComp)
        m_ArmatureComp->SetBoneOffset(m_ArmatureComp->GetRig()->FindBone(WeaponBone), Vector2(0));
}

template <class Base>
bool BoneDisplay<Base>::DisplayEquip(int slotIndex)
{
    const Engine::Rig* rig = m_ArmatureComp ? m_ArmatureComp->GetRig().get() : nullptr;
    const int slot = rig ? rig->FindSlot(WeaponSlot) : -1;
    // An index outside the slot's displays leaves the weapon as it is.
    if (slot >= 0 && slotIndex >= 0 && slotIndex < std::ssize(rig->Slots()[slot].displays))
        m_ArmatureComp->SetDisplayIndex(slot, slotIndex);
    return false;
}

// 0 also stands for a model without a weapon slot, so it does not prove that the first display is
// shown.
template <class Base>
int BoneDisplay<Base>::GetDisplayEquipSlotIndex() const
{
    const int slot = m_ArmatureComp ? m_ArmatureComp->GetRig()->FindSlot(WeaponSlot) : -1;
    return slot >= 0 ? m_ArmatureComp->DisplayIndex(slot) : 0;
}

template <class Base>
void BoneDisplay<Base>::SetColor(Engine::Color color)
{
    if (m_ArmatureComp)
        m_ArmatureComp->SetColor(color);
}

template <class Base>
void BoneDisplay<Base>::SetFaceDirection(Vector3 dir)
{
    // Unflipped, the model faces left. A direction with x of 0 counts as left too.
    if (const bool flip = dir.x > 0; m_ArmatureComp && flip != m_ArmatureComp->FlipX()) {
        m_ArmatureComp->SetFlipX(flip);
        // A shot in this same frame leaves from the side that it now faces.
        m_ArmatureComp->PlaceFollowers();
    }
    Base::SetFaceDirection(dir);
}

// Without an armature the answer is right, the same as for a flipped one.
template <class Base>
Vector3 BoneDisplay<Base>::GetFaceDirection() const
{
    return {!m_ArmatureComp || m_ArmatureComp->FlipX() ? 1 : -1, 0, 0};
}

template <class Base>
bool BoneDisplay<Base>::IsFaceForward() const
{
    return m_ArmatureComp && m_ArmatureComp->FlipX();
}

// The collider's centre is preferred, then the root bone, then the position of the model.
template <class Base>
Vector3 BoneDisplay<Base>::GetCenterPos() const
{
    if (this->m_BoxCollider)
        return this->m_BoxCollider->GetBounds().center;
    return m_RootBone ? m_RootBone->Position() : this->Pos();
}

template <class Base>
Engine::Transform* BoneDisplay<Base>::GetChild(const std::string& name) const
{
    return m_RootBone ? m_RootBone->Find(name) : nullptr;
}

// The bodies are in this source file, so each base class needs its line here, or its users will
// not link.
template class BoneDisplay<RoleModel>;
template class BoneDisplay<UIRoleModel>;

} // namespace Client
