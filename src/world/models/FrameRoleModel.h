#pragma once

#include "world/models/RoleModel.h"
#include "world/models/UIRoleModel.h"

namespace Client {

class FrameAnimation;

// A model that plays sprite clips, for the battle and for screens alike. It never turns round. Its row's `Name` is
// the atlas that holds the frames.
template <class Base>
class FrameDisplay : public Base {
public:
    void Init(Role* role, Vector3 pos, const ModelReference* mr) override;

    bool HasAction(const std::string& animName) const override;
    void PlayIdleAnimation() override;
    void PlayMoveAnimation() override;
    void PlayAttackAnimation(const std::string& animName) override;
    void PlayDiedAnimation(const std::string& animName) override;

    void SetColor(Engine::Color color) override;
    Vector3 GetFaceDirection() const override { return {1, 0, 0}; }
    bool IsFaceForward() const override { return false; }
    Engine::Bounds GetBounds() const override;

private:
    using Report = void (RoleDisplay::*)(const std::string&);

    // The cached clip of an animation of the row, whose atlas it comes from.
    std::string ClipOf(const std::string& animName) const;
    // Reports the animation's own name.
    void Play(const std::string& clipName, float speed, Report report = nullptr);

    Engine::Ref<FrameAnimation> m_Animator;
};

extern template class FrameDisplay<RoleModel>;
extern template class FrameDisplay<UIRoleModel>;

class FrameRoleModel : public FrameDisplay<RoleModel> {};
class UIFrameRoleModel : public FrameDisplay<UIRoleModel> {};

} // namespace Client
