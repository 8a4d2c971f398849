/*
 * Supplies what a role's body has however it is animated: shadow, bars, markers, move effects and
 * the wound flash. Init has to run first, since it stores the row that sets most offsets and finds
 * the children that the effects use. Everything taken from the map bundle passes through Attach,
 * which hangs it from AttachmentRoot(), so a subclass moves it all by overriding that one method.
 * The wound flash is shared by PlayDamageAction, FlashDamage and OnDisable through one flag.
 */
#include "world/models/RoleDisplay.h"

#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/BoxCollider2D.h"
#include "framework/Global.h"
#include "framework/tables/battle/ModelReference.h"
#include "ui/GuiCanvas.h"
#include "ui/screens/parts/GuiHPBar.h"
#include "world/bars/SpriteHammer.h"
#include "world/bars/SpriteOpenBox.h"

namespace Client {

namespace {

constexpr std::string_view MapBundle = "game_quorra/prefab/map.vbund";
constexpr std::string_view InterfaceBarBundle = "game_quorra/ui/temp.vbund";

constexpr Engine::Color WoundTint{1, 0.4f, 0.4f, 1};
constexpr float FlashSeconds = 0.2f;

constexpr float ShadowDepth = 0.1f;
constexpr float BarDepth = 1;
constexpr float NumberDepth = -10;
constexpr float OpenBoxHeight = 3.4f;
constexpr float HammerAboveNumbers = 0.7f;

} // namespace

void RoleDisplay::Init(Role* /*role*/, Vector3 pos, const ModelReference* mr)
{
    SetPos(pos);
    // Only the pointer is kept, so the row must outlive the model. Null is allowed, and Row()
    // covers it.
    m_ModelRef = mr;
    m_BoxCollider = GetComponent<Engine::BoxCollider2D>();
    if (mr && !mr->ShadowName.empty()) {
        m_Shadow = Attach(mr->ShadowName, {mr->ShadowOffset, ShadowDepth});
        SetShadowScale(mr->ShadowScale);
    }

    const Engine::Transform& own = *GetTransform();
    m_LeftMoveEffect = own.Find("move_effect_left");
    m_RightMoveEffect = own.Find("move_effect_right");
    // The body part is named in English or in Chinese, so the second path is tried when the first
    // finds nothing.
    m_BodyEffect = own.Find("root/body/effect_body");
    if (!m_BodyEffect)
        m_BodyEffect = own.Find("root/身/effect_body");
    Global::ShowEffect(m_LeftMoveEffect, false);
    Global::ShowEffect(m_RightMoveEffect, false);
}

const ModelReference& RoleDisplay::Row() const
{
    // Static, so the returned reference stays valid and callers can read the row without a null
    // test.
    static const ModelReference Blank;
    return m_ModelRef ? *m_ModelRef : Blank;
}

void RoleDisplay::PlayAnimation(RoleAction action, const std::string& animName)
{
    // Set before the animation starts, so CheckAction already gives the new action to code that
    // runs during the call. Calling a play method directly leaves it unchanged.
    m_RoleAction = action;
    switch (action) {
    case RoleAction::Idle: return PlayIdleAnimation();
    case RoleAction::Attack: return PlayAttackAnimation(animName);
    case RoleAction::Die: return PlayDiedAnimation(animName);
    case RoleAction::Move: return PlayMoveAnimation();
    }
}

void RoleDisplay::PlayDiedAnimation(const std::string& /*animName*/)
{
    // Clears a wound tint still showing. FlashDamage leaves the colour alone once the role is
    // dead, so it would not do this later.
    SetColor(Engine::Color::White);
    for (const auto& effect : {m_LeftMoveEffect, m_RightMoveEffect, m_BodyEffect})
        Global::ShowEffect(effect, false);
}

void RoleDisplay::SetFaceDirection(Vector3 dir)
{
    // A purely vertical direction, with x at 0, hides both side effects and shows the body effect
    // alone.
    Global::ShowEffect(m_LeftMoveEffect, dir.x < 0);
    Global::ShowEffect(m_RightMoveEffect, dir.x > 0);
    Global::ShowEffect(m_BodyEffect, true);
}

Engine::Bounds RoleDisplay::GetBounds() const
{
    Engine::Bounds bounds = m_BoxCollider ? m_BoxCollider->GetBounds() : Engine::Bounds();
    bounds.center.z = bounds.size.z = 0;
    return bounds;
}

bool RoleDisplay::CheckCollison(Vector2 pos, float radius) const
{
    // Measures to the centre point, not to the hit box, and the rim counts: with the centre at (0,
    // 0), a point at (3, 4) is hit by a radius of 5.
    return glm::distance(Vector2(GetCenterPos()), pos) <= radius;
}

Vector3 RoleDisplay::GetDamagePos() const
{
    // The model's own z is dropped: from (2, 3, 7) with an offset of (0, 1.5) the numbers appear
    // at (2, 4.5, -10).
    return {Vector2(Pos()) + Row().DamageOffset, NumberDepth};
}

std::shared_ptr<MoveTask> RoleDisplay::StartMoveToPos(Vector3 endPos, float speed, MoveTask::Callback onComplete,
                                                      MoveTask::Callback onStep)
{
    const auto task = std::make_shared<MoveTask>(Pos(), endPos, 0, std::move(onComplete), std::move(onStep));
    // Set before the routine starts, so the first step already moves at this speed.
    task->SetSpeed(speed);
    StartRoutine(task->RunStartMove());
    return task;
}

Engine::SceneObject* RoleDisplay::Attach(const std::string& templateName, Vector3 localPos)
{
    Engine::SceneObject* object = Global::InstantiateGo(MapBundle, templateName);
    if (object) {
        // Parented before it is placed, because the position is meant relative to the attachment
        // root.
        object->GetTransform()->SetParent(AttachmentRoot(), false);
        object->GetTransform()->SetLocalPosition(localPos);
    }
    return object;
}

IGameHPBar* RoleDisplay::CreateHPBar(const std::string& name, bool uiHp)
{
    // An interface bar goes to the canvas's own group instead of the model, so the row's offset
    // and size do not apply to it.
    if (uiHp) {
        const Engine::SceneObject* window = Global::CreateUI(InterfaceBarBundle, name, Gui::GuiCanvas::HpGroup());
        return window ? Gui::GuiControl::CreateWindow<GuiHPBar>(window->GetTransform()).get() : nullptr;
    }
    const Engine::SceneObject* bar = Attach(name, {Row().HpOffset, BarDepth});
    if (!bar)
        return nullptr;
    bar->GetTransform()->SetLocalScale({Row().HpSize, 1});
    // Where drawing follows the order of children, as on screens, this puts the bar behind the
    // other attachments.
    bar->GetTransform()->SetAsFirstSibling();
    return bar->GetComponentInChildren<SpriteHPBar>();
}

SpriteOpenBox* RoleDisplay::CreateOpenBox(const std::string& name)
{
    const Engine::SceneObject* bar = Attach(name, {0, OpenBoxHeight, 0});
    return bar ? bar->GetComponentInChildren<SpriteOpenBox>() : nullptr;
}

void RoleDisplay::CreateWeakness(std::shared_ptr<Engine::Sprite> wkSprite)
{
    if (Engine::SceneObject* marker = Attach("weakness", {Row().DamageOffset, 0}))
        Global::SetChildSprite(marker, "wk", std::move(wkSprite));
}

SpriteHammer* RoleDisplay::CreateHammer()
{
    // Sits above the weakness marker, which uses the bare offset: an offset of (0, 2) puts the
    // hammer at height 2.7.
    const Engine::SceneObject* marker = Attach("hammer", {Row().DamageOffset + Vector2(0, HammerAboveNumbers), 0});
    return marker ? marker->GetComponent<SpriteHammer>() : nullptr;
}

void RoleDisplay::SetShadowScale(Vector2 scale)
{
    // There is no shadow when the row names none or its template is missing.
    if (m_Shadow)
        m_Shadow->GetTransform()->SetLocalScale({scale, 1});
}

void RoleDisplay::SetShadowOffset(Vector2 offset)
{
    if (m_Shadow)
        m_Shadow->GetTransform()->SetLocalPosition({offset, ShadowDepth});
}

void RoleDisplay::SetShadowOffsetDefault()
{
    // Takes the row's DieShadowOffset, not the ShadowOffset that Init used.
    SetShadowOffset(Row().DieShadowOffset);
}

void RoleDisplay::PlayDamageAction()
{
    // A hit during a flash is dropped and does not prolong it: hits at 0 and 0.1 seconds give one
    // flash that ends at about 0.2.
    if (m_IsDamagePlaying || !GetSceneObject()->ActiveInHierarchy())
        return;
    m_IsDamagePlaying = true;
    StartRoutine(FlashDamage());
}

// Hiding the model ends this routine early; OnDisable then clears the tint and the flag.
Engine::Routine RoleDisplay::FlashDamage()
{
    SetColor(WoundTint);
    co_await Engine::Seconds(FlashSeconds);
    if (ShowsLiveRole())
        SetColor(Engine::Color::White);
    m_IsDamagePlaying = false;
}

void RoleDisplay::OnDisable()
{
    // Without clearing the flag here, PlayDamageAction would refuse every hit after the model is
    // shown again. A model that was not flashing keeps its colour.
    if (std::exchange(m_IsDamagePlaying, false))
        SetColor(Engine::Color::White);
}

void RoleDisplay::PlayDieEffect(float delay, const std::string& effectName, std::span<const float> offset)
{
    if (effectName.empty()) {
        // The row's name is tested first, so the nested call cannot get an empty one and the
        // recursion stops after one level. The delay and offset passed in are ignored here.
        if (!Row().DieEffect.empty())
            PlayDieEffect(Row().DieEffectDelay, Row().DieEffect, Row().DieEffectOffset);
        return;
    }
    // Fewer than two numbers mean no shift, and numbers past the second are ignored.
    const Vector3 shift = offset.size() >= 2 ? Vector3(offset[0], offset[1], 0) : Vector3(0);
    Global::PlayDelayEffect(delay, effectName, Pos() + shift);
}

} // namespace Client
