#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace Client {

// The base of what the battle moves and draws: hooks for the engine's callbacks, and a position that reports
// its changes.
class GameBehaviour : public Engine::Behaviour {
public:
    Vector3 Pos() const { return GetTransform()->Position(); }
    void SetPos(Vector3 pos);
    float PosX() const { return Pos().x; }
    void SetPosX(float x);
    float PosY() const { return Pos().y; }
    void SetPosY(float y);

    // The object's own active flag.
    bool Visible() const { return GetSceneObject()->ActiveSelf(); }
    void SetVisible(bool visible) { GetSceneObject()->SetActive(visible); }

    // A null parent is ignored.
    void SetParent(Engine::Transform* parent, bool worldPositionStays);
    void SetParent(const Engine::SceneObject* parent, bool worldPositionStays);
    void SetParent(const GameBehaviour* parent, bool worldPositionStays);
    Engine::Transform* GetParent() const { return GetTransform()->Parent(); }

    virtual void Destroy();

    Engine::Event<Vector3> onPositionChanged;

protected:
    virtual void OnPosition() {}
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}

private:
    void Awake() final { OnAwake(); }
    void Start() final { OnStart(); }
    void Update() final { OnUpdate(); }
    void FixedUpdate() final { OnFixedUpdate(); }
    void LateUpdate() final { OnLateUpdate(); }

    void MoveAndReport(Vector3 pos);
};

} // namespace Client
