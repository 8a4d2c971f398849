#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class ColorGrading;
}

enum class GameCameraPos {
    LeftTop,
    CenterTop,
    RightTop,
    LeftMiddle,
    RightMiddle,
    LeftBottom,
    CenterBottom,
    RightBotttom
};

// The battle's camera: it keeps a wanted position, shows it with a shake, and says how far the view has moved.
class GameCamera : public Engine::Behaviour {
public:
    // Jumps to where it would stand with its follower at `pos`.
    virtual void ResetPosition(Vector3 /*pos*/) {}
    virtual void ResetPosition() {}
    // `adjustPos` jumps to the follower.
    virtual void SetFollower(Engine::Transform* follower, bool adjustPos);
    Engine::Transform* GetFollower() const { return m_Follower; }
    void SetFollowing(bool enable) { m_IsFollowing = enable; }

    // `refresh` also moves there at once.
    void SetPos(Vector3 pos, bool refresh);
    // As it is shown, shake included.
    Vector3 GetPos() const { return GetTransform()->Position(); }
    Vector3 GetPos(GameCameraPos gcp) const;
    // Just beyond the right edge.
    Vector3 GetMonsterRefreshPos() const;
    Engine::Rect GetRect() const;

    // Of the view, in world units.
    Vector2 CalcHalfSize() const;
    Vector2 GetHalfSize() const { return m_HalfSize; }
    Vector2 GetSize() const { return m_HalfSize * 2.f; }

    void SetShake(Vector2 size, float timeLen);
    void EnableColorGrading(bool enable);

    void Awake() override;
    void Start() override;
    void Update() override { OnUpdate(m_Pos); }
    void DescribeFields(Engine::FieldList& fields) override;

    // The camera, and its move along x and y.
    Engine::Event<GameCamera&, float, float> onPosition;
    Vector2 ShakeSize{0};
    float ShakeTimeLen = 1;

protected:
    virtual void OnUpdate(Vector3 pos);

    Engine::Ref<Engine::Transform> m_Follower;
    bool m_IsFollowing = true;
    Vector3 m_Pos{0};

private:
    Vector2 m_HalfSize{0};
    Engine::Ref<Engine::ColorGrading> m_ColorGrading;
};
