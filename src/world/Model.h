#pragma once

#include "engine/animation/Tween.h"
#include "world/GameBehaviour.h"

namespace Engine {
struct AnimationClip;
}

namespace Client {

enum class MOVE_MODE { D_X, D_Y, D_XY };

// A thing of the battle that knows when it has been destroyed, moves in straight lines and measures distances.
class Model : public GameBehaviour {
public:
    // True from the call of `Destroy` on, although the object lasts until the end of the frame.
    bool IsDestroy() const { return m_IsDestroy; }
    void Destroy() override;
    void OnDestroy() override { m_IsDestroy = true; }

    // One frame's worth.
    void MoveDirection(Vector3 dir, float speed);
    // Moves the transform itself, so nobody hears of the positions on the way.
    Engine::Tween MoveToPos(Vector3 targetPos, float speed, std::function<void()> onComplete);
    void StartMoveToPos(Vector3 targetPos, float speed, std::function<void()> onCompleted);

    // z never counts.
    float DistanceTo(MOVE_MODE mode, const Model& target) const;
    float Distance2D(Vector2 targetPos) const { return glm::distance(Vector2(Pos()), targetPos); }

    // These work on the object's animator, when it has one.
    Engine::AnimationClip* FindAniClip(std::string_view clipName) const;
    void AddClipEvent(Engine::AnimationClip* clip, float timing, std::string callbackName, std::string pstr);
    virtual void OnAnimationClipFrame(const std::string& /*name*/) {}
    Engine::Routine TestCheckActionExit(std::string aniName, std::function<void()> onExit);
    void ReceiveMessage(std::string_view name, const std::string& argument) override;

protected:
    // For an override of `Destroy` that ends the object in another way.
    void MarkDestroyed() { m_IsDestroy = true; }

private:
    Engine::Routine OnStartMoveToPos(Vector3 targetPos, float speed, std::function<void()> onCompleted);

    bool m_IsDestroy = false;
};

} // namespace Client
