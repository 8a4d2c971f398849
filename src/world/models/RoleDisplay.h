#pragma once

#include "battle/MoveTask.h"
#include "battle/roles/RoleEnums.h"
#include "engine/core/math/Color.h"
#include "world/Model.h"

#include <span>

namespace Engine {
class BoxCollider2D;
class Sprite;
} // namespace Engine

namespace Client {

class IGameHPBar;
class ModelReference;
class SpriteHammer;
class SpriteOpenBox;

// The body of a role, with its shadow and markers: what the battle's `RoleModel` and the screens' `UIRoleModel`
// have in common.
class RoleDisplay : public Model {
public:
    virtual void Init(Role* role, Vector3 pos, const ModelReference* mr);
    const ModelReference* ModelRef() const { return m_ModelRef; }

    // An empty or unknown name plays the row's animation.
    void PlayAnimation(RoleAction action, const std::string& animName);
    bool CheckAction(RoleAction action) const { return m_RoleAction == action; }
    virtual bool HasAction(const std::string& animName) const = 0;
    virtual bool IsActionPlaying() const { return false; }
    virtual std::string GetCurrentActionName() const { return {}; }
    virtual void PlayIdleAnimation() = 0;
    virtual void PlayMoveAnimation() = 0;
    virtual void PlayAttackAnimation(const std::string& animName) = 0;
    virtual void PlayDiedAnimation(const std::string& animName);

    virtual void CallIdlePlayCompleted(const std::string& /*animName*/) {}
    virtual void CallAttackPlayCompleted(const std::string& /*animName*/) {}
    virtual void CallMovePlayCompleted(const std::string& /*animName*/) {}
    virtual void CallDiePlayCompleted(const std::string& /*animName*/) {}

    // Chooses the picture of the weapon. Always false.
    virtual bool DisplayEquip(int /*slotIndex*/) { return false; }
    virtual int GetDisplayEquipSlotIndex() const { return 0; }
    virtual void SetColor(Engine::Color color) = 0;

    virtual void SetFaceDirection(Vector3 dir);
    virtual Vector3 GetFaceDirection() const = 0;
    Vector3 GetReverseDirection() const { return -GetFaceDirection(); }
    // Forward is right.
    virtual bool IsFaceForward() const = 0;

    // The hit box, flattened to z 0.
    virtual Engine::Bounds GetBounds() const;
    virtual Vector3 GetCenterPos() const { return Pos(); }
    virtual Engine::Transform* GetChild(const std::string& /*name*/) const { return nullptr; }
    bool CheckCollison(Vector2 pos, float radius) const;
    // Where the numbers appear.
    Vector3 GetDamagePos() const;

    std::shared_ptr<MoveTask> StartMoveToPos(Vector3 endPos, float speed, MoveTask::Callback onComplete,
                                             MoveTask::Callback onStep);

    // Each gives null or does nothing when its template is missing.
    IGameHPBar* CreateHPBar(const std::string& name, bool uiHp);
    SpriteOpenBox* CreateOpenBox(const std::string& name);
    void CreateWeakness(std::shared_ptr<Engine::Sprite> wkSprite);
    SpriteHammer* CreateHammer();

    void SetShadowScale(Vector2 scale);
    void SetShadowOffset(Vector2 offset);
    // Where the shadow of the dead lies.
    void SetShadowOffsetDefault();

    void PlayDamageAction();
    // An empty name takes effect, offset and delay from the row.
    void PlayDieEffect(float delay, const std::string& effectName, std::span<const float> offset);

    void OnDisable() override;

protected:
    // The model's row, or a blank one.
    const ModelReference& Row() const;
    // The dead keep the colour that their death gave them.
    virtual bool ShowsLiveRole() const { return true; }
    // What the shadow and the markers hang from. They are measured in world units.
    virtual Engine::Transform* AttachmentRoot() { return GetTransform(); }

    Engine::Ref<Engine::BoxCollider2D> m_BoxCollider;

private:
    Engine::SceneObject* Attach(const std::string& templateName, Vector3 localPos);
    Engine::Routine FlashDamage();

    RoleAction m_RoleAction = RoleAction::Idle;
    const ModelReference* m_ModelRef = nullptr;
    Engine::Ref<Engine::Transform> m_LeftMoveEffect;
    Engine::Ref<Engine::Transform> m_RightMoveEffect;
    Engine::Ref<Engine::Transform> m_BodyEffect;
    bool m_IsDamagePlaying = false;
    Engine::Ref<Engine::SceneObject> m_Shadow;
};

} // namespace Client
