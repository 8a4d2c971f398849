/*
 * Animates a role with numbered sprite clips from the atlas its row names. Init loads the row's
 * four clips and shows the idle one; after that each play method turns an animation name into a
 * clip name through ClipOf and hands it to the animator. Attack and die clips report back through
 * a RoleDisplay member. Without a FrameAnimation component nothing plays and nothing is reported.
 */
#include "world/models/FrameRoleModel.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "framework/tables/battle/ModelReference.h"
#include "world/frames/AnimationManager.h"
#include "world/frames/FrameAnimation.h"

namespace Client {

namespace {

constexpr float FramesPerSecond = 12;
constexpr int Endless = -1;
constexpr int Once = 1;
// Passed as the play count, it leaves the choice to the count each clip was loaded with: Endless
// for idle and move, Once for attack and die.
constexpr int AsTheClipSays = 0;

void LoadClips(const ModelReference& row)
{
    AnimationManager::LoadNumbered(row.IdleAnimName, FramesPerSecond, Endless, row.Name);
    AnimationManager::LoadNumbered(row.MoveAnimName, FramesPerSecond, Endless, row.Name);
    AnimationManager::LoadNumbered(row.AttackAnimName, FramesPerSecond, Once, row.Name);
    AnimationManager::LoadNumbered(row.DieAnimName, FramesPerSecond, Once, row.Name);
}

} // namespace

template <class Base>
void FrameDisplay<Base>::Init(Role* role, Vector3 pos, const ModelReference* mr)
{
    // Comes first because ClipOf reads the row that the base stores.
    Base::Init(role, pos, mr);
    m_Animator = this->template GetComponent<FrameAnimation>();
    if (!mr || !m_Animator)
        return;
    LoadClips(*mr);
    // The first frame shown gives the hit box, so there is one before anything has played.
    m_Animator->SetUpdateNativeSize(true);
    m_Animator->SetClip(ClipOf(mr->IdleAnimName), 0);
}

template <class Base>
std::string FrameDisplay<Base>::ClipOf(const std::string& animName) const
{
    return AnimationManager::NumberedName(this->Row().Name, animName);
}

template <class Base>
bool FrameDisplay<Base>::HasAction(const std::string& animName) const
{
    return m_Animator && m_Animator->HasAnimation(ClipOf(animName));
}

template <class Base>
void FrameDisplay<Base>::Play(const std::string& clipName, float speed, Report report)
{
    if (!m_Animator)
        return;
    // The callback outlives this call, so it holds its own copy of the name and tests its Ref to
    // the model before reporting. The member pointer dispatches virtually, so a battle model's
    // override receives the report.
    m_Animator->Play(ClipOf(clipName), AsTheClipSays, speed,
                     [model = Engine::Ref<RoleDisplay>(this), report, clipName](FrameAnimation&) {
                         if (report && model)
                             (*model.*report)(clipName);
                     });
}

template <class Base>
void FrameDisplay<Base>::PlayIdleAnimation()
{
    Play(this->Row().IdleAnimName, this->Row().IdleAnimSpeed);
}

template <class Base>
void FrameDisplay<Base>::PlayMoveAnimation()
{
    Play(this->Row().MoveAnimName, this->Row().MoveAnimSpeed);
}

template <class Base>
void FrameDisplay<Base>::PlayAttackAnimation(const std::string& animName)
{
    const ModelReference& row = this->Row();
    // A name without a clip falls back to the row's attack, and the report then carries the row's
    // name, not the one asked for.
    Play(HasAction(animName) ? animName : row.AttackAnimName, row.AttackAnimSpeed,
         &RoleDisplay::CallAttackPlayCompleted);
}

template <class Base>
void FrameDisplay<Base>::PlayDiedAnimation(const std::string& animName)
{
    const ModelReference& row = this->Row();
    Play(HasAction(animName) ? animName : row.DieAnimName, row.DieAnimSpeed, &RoleDisplay::CallDiePlayCompleted);
    Base::PlayDiedAnimation(animName);
}

template <class Base>
void FrameDisplay<Base>::SetColor(Engine::Color color)
{
    if (auto* sprite = this->template GetComponent<Engine::SpriteRenderer>())
        sprite->SetColor(color);
    else if (auto* image = this->template GetComponent<Engine::Image>())
        image->SetColor(color);
}

template <class Base>
Engine::Bounds FrameDisplay<Base>::GetBounds() const
{
    return m_Animator ? m_Animator->GetBounds() : Base::GetBounds();
}

// The template bodies live here, so each base needs its instantiation here to match the extern
// declaration in the header.
template class FrameDisplay<RoleModel>;
template class FrameDisplay<UIRoleModel>;

} // namespace Client
